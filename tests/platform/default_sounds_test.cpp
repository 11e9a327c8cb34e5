/*
 * Tests install_default_sounds, which copies the shipped sound files from a data folder into the
 * settings directory and returns one result per file, in kSoundFiles order. Anything already under
 * a file's name is left as it is. The fixture builds a fresh data folder and an empty settings
 * directory for each test, with distinct bytes per sound so a copy can be traced to its source.
 * Tests then alter the source, the target or the permissions and check outcomes, error codes and
 * that no stray file remains. A last test checks the format and silence margins of the real
 * shipped files.
 */
#include "platform/default_sounds.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/test_files.h"

namespace vantile::platform {
namespace {

namespace fs = std::filesystem;
using test_support::contents_of;
using test_support::write_file;
using Outcome = DefaultSoundResult::Outcome;

// Every name in `directory`, hidden ones included.
std::set<std::string> names_in(const fs::path& directory) {
    // Lists by exact name, so comparing with an expected set also catches any leftover temporary
    // file, whatever it is called.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

const std::set<std::string> kAllThree{"ahi.wav", "tasto.wav", "yes.wav"};

// A data folder with distinct contents per sound, and an empty settings directory.
class DefaultSoundsTest : public ::testing::Test {
  protected:
    test_support::TemporaryDirectory root;
    // Members start in declaration order, so root already exists when these two paths are built
    // from it.
    fs::path source = root.path() / "data" / "sounds";
    fs::path settings = root.path() / "config" / "vantile";

    void SetUp() override {
        fs::create_directories(source);
        fs::create_directories(settings);
        for (const std::string_view name : kSoundFiles) write_file(source / name, shipped(name));
    }

    static std::string shipped(std::string_view name) {
        // The file's name is part of its bytes, so a sound copied under the wrong name would show
        // in the content checks.
        return "RIFF shipped " + std::string(name) + std::string(3000, '\x7f');
    }

    std::vector<DefaultSoundResult> install() const {
        return install_default_sounds(source.string(), settings.string());
    }

    static std::vector<Outcome> outcomes(const std::vector<DefaultSoundResult>& results) {
        std::vector<Outcome> out;
        for (const DefaultSoundResult& result : results) out.push_back(result.outcome);
        return out;
    }
};

TEST_F(DefaultSoundsTest, TheThreeFilesHaveTheirFixedNames) {
    EXPECT_EQ(std::set<std::string>(kSoundFiles.begin(), kSoundFiles.end()), kAllThree);
}

TEST_F(DefaultSoundsTest, FirstStartCopiesAllThreeAndLeavesNothingElse) {
    const auto results = install();
    ASSERT_EQ(results.size(), 3u);
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(results[i].file_name);
        // The results follow kSoundFiles order: tasto.wav, yes.wav, ahi.wav, as the indices in
        // later tests rely on.
        EXPECT_EQ(results[i].file_name, kSoundFiles[i]);
        EXPECT_EQ(results[i].outcome, Outcome::copied);
        EXPECT_FALSE(results[i].error) << results[i].error.message();
        // symlink_status rather than status, so a symbolic link to the source would not pass as a
        // copied file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settings / kSoundFiles[i])));
        EXPECT_EQ(contents_of(settings / kSoundFiles[i]), shipped(kSoundFiles[i]));
    }
    EXPECT_EQ(names_in(settings), kAllThree);  // no temporary file left
}

TEST_F(DefaultSoundsTest, CopiesGetTheUsualPermissionsOfANewFile) {
    // With umask 022 a newly made file gets 0644, the mode expected below; the mask is
    // process-wide, so it is restored at once.
    const mode_t saved = ::umask(022);
    install();
    ::umask(saved);
    for (const std::string_view name : kSoundFiles) {
        EXPECT_EQ(fs::status(settings / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::others_read)
            << name;
    }
}

TEST_F(DefaultSoundsTest, TheUsersOwnSoundIsNeverReplaced) {
    // yes.wav is results[1], so only the middle outcome is present.
    write_file(settings / "yes.wav", "my own yes");
    const auto results = install();
    EXPECT_EQ(outcomes(results),
              (std::vector<Outcome>{Outcome::copied, Outcome::present, Outcome::copied}));
    EXPECT_FALSE(results[1].error);
    EXPECT_EQ(contents_of(settings / "yes.wav"), "my own yes");
    EXPECT_EQ(contents_of(settings / "tasto.wav"), shipped("tasto.wav"));
    EXPECT_EQ(names_in(settings), kAllThree);
}

TEST_F(DefaultSoundsTest, AnEmptyFileOfTheUserIsKeptToo) {
    // Presence goes by name, not by content: an empty file still counts as the user's own.
    write_file(settings / "tasto.wav", "");
    EXPECT_EQ(install()[0].outcome, Outcome::present);
    EXPECT_EQ(fs::file_size(settings / "tasto.wav"), 0u);
}

TEST_F(DefaultSoundsTest, ASecondStartChangesNothing) {
    install();
    write_file(settings / "ahi.wav", "changed by the user");
    // The modification time shows that a file already present is not rewritten, not merely
    // rewritten with the same bytes.
    const auto before = fs::last_write_time(settings / "tasto.wav");
    const auto results = install();
    EXPECT_EQ(outcomes(results), std::vector<Outcome>(3, Outcome::present));
    EXPECT_EQ(contents_of(settings / "ahi.wav"), "changed by the user");
    EXPECT_EQ(fs::last_write_time(settings / "tasto.wav"), before);
    EXPECT_EQ(names_in(settings), kAllThree);
}

TEST_F(DefaultSoundsTest, AnythingOfThatNameIsLeftAlone) {
    fs::create_directory(settings / "tasto.wav");
    // A dangling link still takes the name, and the install must not follow it to create its
    // target.
    fs::create_symlink(root.path() / "nowhere.wav", settings / "yes.wav");  // dangling
    write_file(root.path() / "elsewhere.wav", "linked sound");
    fs::create_symlink(root.path() / "elsewhere.wav", settings / "ahi.wav");

    EXPECT_EQ(outcomes(install()), std::vector<Outcome>(3, Outcome::present));
    EXPECT_TRUE(fs::is_directory(settings / "tasto.wav"));
    EXPECT_TRUE(fs::is_symlink(settings / "yes.wav"));
    EXPECT_FALSE(fs::exists(root.path() / "nowhere.wav"));
    EXPECT_EQ(contents_of(root.path() / "elsewhere.wav"), "linked sound");
}

TEST_F(DefaultSoundsTest, AMissingSourceFailsThatFileOnly) {
    fs::remove(source / "yes.wav");
    const auto results = install();
    EXPECT_EQ(outcomes(results),
              (std::vector<Outcome>{Outcome::copied, Outcome::failed, Outcome::copied}));
    EXPECT_EQ(results[1].error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(names_in(settings), (std::set<std::string>{"ahi.wav", "tasto.wav"}));
}

TEST_F(DefaultSoundsTest, ADirectoryAsSourceIsRefused) {
    fs::remove(source / "ahi.wav");
    // A directory under the source name must fail with is_a_directory, not be copied or be left as
    // a partial file.
    fs::create_directory(source / "ahi.wav");
    const auto results = install();
    EXPECT_EQ(results[2].outcome, Outcome::failed);
    EXPECT_EQ(results[2].error, std::errc::is_a_directory);
    EXPECT_FALSE(fs::exists(settings / "ahi.wav"));
    EXPECT_EQ(names_in(settings), (std::set<std::string>{"tasto.wav", "yes.wav"}));
}

TEST_F(DefaultSoundsTest, ASymbolicLinkAsSourceGivesItsContentsAsAFile) {
    // The copy must hold the target's bytes as a regular file, not be a link to the source.
    fs::rename(source / "tasto.wav", root.path() / "real.wav");
    fs::create_symlink(root.path() / "real.wav", source / "tasto.wav");
    EXPECT_EQ(install()[0].outcome, Outcome::copied);
    EXPECT_FALSE(fs::is_symlink(settings / "tasto.wav"));
    EXPECT_EQ(contents_of(settings / "tasto.wav"), shipped("tasto.wav"));
}

TEST_F(DefaultSoundsTest, NoDataFolderFailsEveryFileWithoutTouchingAnything) {
    // The program passes "" when it finds no data folder: that must not mean the working
    // directory.
    const fs::path saved = fs::current_path();
    // With the working directory set to the sources, an empty data path read as "." would find and
    // copy all three; the failures prove it is not.
    fs::current_path(source);
    const auto results = install_default_sounds("", settings.string());
    fs::current_path(saved);
    EXPECT_EQ(outcomes(results), std::vector<Outcome>(3, Outcome::failed));
    for (const auto& result : results) {
        EXPECT_EQ(result.error, std::errc::no_such_file_or_directory) << result.file_name;
    }
    EXPECT_TRUE(names_in(settings).empty());

    // Removing the whole data folder must give the same three failures and touch nothing.
    fs::remove_all(source);
    EXPECT_EQ(outcomes(install()), std::vector<Outcome>(3, Outcome::failed));
    EXPECT_TRUE(names_in(settings).empty());
}

TEST_F(DefaultSoundsTest, AMissingSettingsDirectoryFailsWithoutCreatingIt) {
    // The settings directory is empty, so fs::remove can delete it.
    fs::remove(settings);
    const auto results = install();
    for (const auto& result : results) {
        EXPECT_EQ(result.outcome, Outcome::failed) << result.file_name;
        EXPECT_EQ(result.error, std::errc::no_such_file_or_directory) << result.file_name;
    }
    EXPECT_FALSE(fs::exists(settings));
}

TEST_F(DefaultSoundsTest, AFileInPlaceOfTheSettingsDirectoryFails) {
    fs::remove(settings);
    write_file(settings, "not a directory");
    for (const auto& result : install()) {
        EXPECT_EQ(result.outcome, Outcome::failed) << result.file_name;
        EXPECT_EQ(result.error, std::errc::not_a_directory) << result.file_name;
    }
    EXPECT_EQ(contents_of(settings), "not a directory");
}

TEST_F(DefaultSoundsTest, AnUnwritableSettingsDirectoryFailsAndLeavesNoTemporaryFile) {
    // Root is not stopped by permission bits, so the write would succeed and the expected failures
    // would not occur.
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
    // Read and search only: names can be looked up, but no file, temporary or final, can be
    // created.
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_exec);
    const auto results = install();
    // Restored before the checks so the temporary tree can be removed and listed afterwards.
    fs::permissions(settings, fs::perms::owner_all);
    for (const auto& result : results) {
        EXPECT_EQ(result.outcome, Outcome::failed) << result.file_name;
        EXPECT_EQ(result.error, std::errc::permission_denied) << result.file_name;
    }
    EXPECT_TRUE(names_in(settings).empty());
}

TEST_F(DefaultSoundsTest, AnUnreadableSourceFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
    // No permissions at all, so opening tasto.wav, results[0], fails while the other two still
    // copy.
    fs::permissions(source / "tasto.wav", fs::perms::none);
    const auto results = install();
    EXPECT_EQ(results[0].outcome, Outcome::failed);
    EXPECT_EQ(results[0].error, std::errc::permission_denied);
    EXPECT_EQ(names_in(settings), (std::set<std::string>{"ahi.wav", "yes.wav"}));
}

// The files in data/sounds (made by scripts/make_sounds.py) as the program ships them: small
// 16-bit mono PCM WAV files at 22050 Hz, copied whole.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Little-endian: starts from the highest byte and shifts each lower one in, so bytes 01 00 01
    // 00 give 0x00010001.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
std::int16_t sample(const std::string& bytes, std::size_t index) {
    // Samples start after the 44-byte header, two bytes each.
    const std::size_t at = 44 + 2 * index;
    // Low byte first; the cast to int16_t restores the sign of the sample.
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
}

TEST(ShippedSounds, AreSmallPcmWavesAndCopyWhole) {
    const fs::path shipped = VANTILE_SOURCE_DATA_DIR "/sounds";
    test_support::TemporaryDirectory settings;
    for (const auto& result : install_default_sounds(shipped.string(), settings.path().string())) {
        EXPECT_EQ(result.outcome, Outcome::copied) << result.file_name << result.error.message();
    }
    constexpr double kRate = 22050;
    // The audible part, then the frame of silence that Qt 6.4's QSoundEffect on PulseAudio needs
    // to play all of it: it drops the first ~10 ms and the last ~100-125 ms of a sound.
    constexpr double kSilenceBefore = 0.020;
    constexpr double kSilenceAfter = 0.200;
    const struct {
        const char* name;
        double min_seconds, max_seconds;
    } expected[] = {{"tasto.wav", 0.02, 0.05}, {"yes.wav", 0.1, 0.2}, {"ahi.wav", 0.2, 0.4}};
    for (const auto& sound : expected) {
        SCOPED_TRACE(sound.name);
        const std::string bytes = contents_of(shipped / sound.name);
        EXPECT_EQ(contents_of(settings.path() / sound.name), bytes);
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_LE(bytes.size(), 32u * 1024);
        // A canonical 44-byte header: RIFF, "fmt " of PCM, mono, 22050 Hz, 16 bits, then "data".
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        // The RIFF size counts the bytes after its own eight-byte header.
        EXPECT_EQ(le32(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le32(bytes, 16), 16u);
        EXPECT_EQ(le32(bytes, 20), 0x0001'0001u);  // PCM, one channel
        EXPECT_EQ(le32(bytes, 24), 22050u);        // samples per second
        EXPECT_EQ(le32(bytes, 28), 44100u);        // bytes per second
        EXPECT_EQ(le32(bytes, 32), 0x0010'0002u);  // 2 bytes per sample, 16 bits
        EXPECT_EQ(bytes.substr(36, 4), "data");
        // An assertion, since the sample count below is derived from this length.
        ASSERT_EQ(le32(bytes, 40), bytes.size() - 44);

        const std::size_t count = (bytes.size() - 44) / 2;
        std::size_t first = 0;
        while (first < count && sample(bytes, first) == 0) ++first;
        std::size_t end = count;
        while (end > first && sample(bytes, end - 1) == 0) --end;
        // 1 ms of slack: 441 zero samples at 22050 Hz are exactly 0.020 s.
        EXPECT_GE(first / kRate, kSilenceBefore - 0.001);
        EXPECT_GE((count - end) / kRate, kSilenceAfter - 0.001);
        EXPECT_GE((end - first) / kRate, sound.min_seconds);
        EXPECT_LE((end - first) / kRate, sound.max_seconds);
        // Faded in: no click at the start.
        EXPECT_LE(std::abs(sample(bytes, first)), 1000);
    }
}

}  // namespace
}  // namespace vantile::platform
