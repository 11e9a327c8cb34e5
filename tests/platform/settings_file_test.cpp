/*
 * Checks SettingsFile, which keeps two settings in 34-byte records of the file apm95z.dmc in a
 * given directory. Record 14 at offset 442 holds the language as a two-byte little-endian length
 * and up to 32 bytes of text. Record 16 at offset 510 holds the sound mode as a little-endian
 * 16-bit integer. Saving rewrites one record in place and pads a short file with zeros, while
 * loading reads whatever bytes are present. Each failure is a std::system_error whose message
 * names the path and the system's text for the error.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "tests/test_files.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/platform/file_size_limit.h"
#endif

namespace vantile::platform {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Record 14 covers bytes 442 to 475, so a file of 476 bytes holds it whole.
constexpr std::size_t kLanguageOffset = 442;   // (14 - 1) * 34
// Record 16 covers bytes 510 to 543, past the end of a 476-byte file.
constexpr std::size_t kSoundModeOffset = 510;  // (16 - 1) * 34
constexpr std::size_t kRecordLength = 34;

Bytes random_bytes(std::size_t count) {
    // The seed is fixed, so calls with the same count give the same bytes and a failure can be
    // reproduced.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<unsigned char>(byte(generator));
    return bytes;
}

// The bytes `before` with the record at `offset` replaced by `record_start` and zero bytes up to
// the record's end; a shorter file grows with zero bytes.
Bytes with_record(Bytes before, std::size_t offset, const Bytes& record_start) {
    // Example: a before of 100 bytes with offset 442 grows to 476 bytes, and bytes 100 to 441
    // become zero.
    if (before.size() < offset + kRecordLength) before.resize(offset + kRecordLength, 0);
    // The whole record is cleared first, so after a short record_start the expected bytes are
    // zeros, not what the file held.
    std::fill_n(before.begin() + offset, kRecordLength, 0);
    std::copy(record_start.begin(), record_start.end(), before.begin() + offset);
    return before;
}

Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SettingsFileTest : public ::testing::Test {
  protected:
    test_support::TemporaryDirectory directory;
    // Members are built in order, so directory exists before settings and file take its path.
    SettingsFile settings{directory.path().string()};
    fs::path file = directory.path() / "apm95z.dmc";

    void write_file(const Bytes& bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        ASSERT_TRUE(out.good());
    }

    Bytes read_file() const {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SettingsFileTest, PathIsTheDirectoryAndTheFileName) {
    EXPECT_EQ(settings.path(), file.string());
}

// Loading a missing file leaves an empty file behind, which is why the file is removed before the
// second check.
TEST_F(SettingsFileTest, LoadingAMissingFileGivesEmptyAndZeroAndCreatesAnEmptyFile) {
    EXPECT_EQ(settings.load_language(), "");
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);

    fs::remove(file);
    EXPECT_EQ(settings.load_sound_mode(), 0);
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

struct SaveCase {
    const char* name;
    std::function<void(SettingsFile&)> save;
    std::size_t offset;
    Bytes record_start;
};

// Sound modes are stored in two's complement, low byte first: -1 is FF FF, 0x1234 is 34 12, and
// -32768 is 00 80.
const SaveCase kSaveCases[] = {
    {"language en",
     [](SettingsFile& s) { s.save_language("en"); },
     kLanguageOffset,
     {2, 0, 'e', 'n'}},
    {"empty language", [](SettingsFile& s) { s.save_language(""); }, kLanguageOffset, {0, 0}},
    {"language of 32 bytes", [](SettingsFile& s) { s.save_language(std::string(32, 'x')); },
     kLanguageOffset, concat({32, 0}, Bytes(32, 'x'))},
    {"sound mode 2", [](SettingsFile& s) { s.save_sound_mode(2); }, kSoundModeOffset, {2, 0}},
    {"sound mode -1",
     [](SettingsFile& s) { s.save_sound_mode(-1); },
     kSoundModeOffset,
     {0xFF, 0xFF}},
    {"sound mode 0x1234",
     [](SettingsFile& s) { s.save_sound_mode(0x1234); },
     kSoundModeOffset,
     {0x34, 0x12}},
    {"sound mode -32768",
     [](SettingsFile& s) { s.save_sound_mode(-32768); },
     kSoundModeOffset,
     {0x00, 0x80}},
};

TEST_F(SettingsFileTest, SaveReplacesExactlyItsOwnRecordInPlace) {
    for (const SaveCase& c : kSaveCases) {
        SCOPED_TRACE(c.name);
        const Bytes before = random_bytes(600);
        write_file(before);
        c.save(settings);
        EXPECT_EQ(read_file(), with_record(before, c.offset, c.record_start));
    }
}

TEST_F(SettingsFileTest, SaveExtendsAShorterFileWithZeroBytesUpToTheEndOfItsRecord) {
    for (const SaveCase& c : kSaveCases) {
        // Sizes 0, 1 and 100 end before both records. 476 ends exactly at the end of record 14, so
        // a language save leaves the size alone, while a sound-mode save grows the file to 544
        // bytes.
        for (const std::size_t initial_size : {0u, 1u, 100u, 476u}) {
            SCOPED_TRACE(std::string(c.name) + ", file of " + std::to_string(initial_size));
            const Bytes before = random_bytes(initial_size);
            write_file(before);
            c.save(settings);
            EXPECT_EQ(read_file(), with_record(before, c.offset, c.record_start));
        }
    }
}

TEST_F(SettingsFileTest, SaveCreatesAMissingFile) {
    settings.save_sound_mode(1);
    // The created file is 544 bytes: zeros up to offset 510, then 1, 0, then zeros to the end of
    // record 16.
    EXPECT_EQ(read_file(), with_record({}, kSoundModeOffset, {1, 0}));
    // Record 14 lies in the zero-filled gap.
    EXPECT_EQ(settings.load_language(), "");

    fs::remove(file);
    settings.save_language("de");
    EXPECT_EQ(read_file(), with_record({}, kLanguageOffset, {2, 0, 'd', 'e'}));
    // Record 16 lies beyond the end of the file.
    EXPECT_EQ(settings.load_sound_mode(), 0);
}

TEST_F(SettingsFileTest, SavedValuesAreReadBackByANewObject) {
    // The codes include 32 bytes, bytes that are not valid UTF-8 and an embedded zero byte. Each
    // must come back unchanged through a fresh SettingsFile that reads the file from disk.
    for (const std::string& code :
         {std::string("it"), std::string("en"), std::string("de"), std::string(""),
          std::string(32, 'z'), std::string("\xE9t\xE9\x80\xFF"), std::string("a\0b", 3)}) {
        settings.save_language(code);
        EXPECT_EQ(SettingsFile(directory.path().string()).load_language(), code);
    }
    for (const std::int16_t mode : {0, 1, 2, 7, -1, 32767, -32768}) {
        settings.save_sound_mode(mode);
        EXPECT_EQ(SettingsFile(directory.path().string()).load_sound_mode(), mode);
    }
}

TEST_F(SettingsFileTest, EachSaveKeepsTheOtherSetting) {
    settings.save_language("en");
    settings.save_sound_mode(2);
    // Saving the language again must not disturb the sound mode saved between the two calls.
    settings.save_language("it");
    SettingsFile restarted(directory.path().string());
    EXPECT_EQ(restarted.load_language(), "it");
    EXPECT_EQ(restarted.load_sound_mode(), 2);
}

// Files written by hand: everything before the record is 0xAA, so that reading from a wrong
// offset shows.
struct LanguageFileCase {
    const char* name;
    Bytes from_record_14;  // the file's bytes from offset 442 on
    std::string expected;
};

// The text never runs past the record: at most 32 bytes, and fewer if the file ends first. {0x00,
// 0x01} is a length of 256, still cut to 32.
const LanguageFileCase kLanguageFiles[] = {
    {"file ends before the record", {}, ""},
    {"length field cut after one byte", {2}, ""},
    {"text cut short by the end of the file", {2, 0, 'e'}, "e"},
    {"bytes after the text are ignored", concat({2, 0, 'd', 'e'}, Bytes(30, 'Q')), "de"},
    {"length 0 with text bytes present", concat({0, 0}, Bytes(32, 'Q')), ""},
    {"length above 32 stops at the end of the record",
     concat(concat({40, 0}, Bytes(32, 'a')), Bytes(34, 'X')), std::string(32, 'a')},
    {"length 0xFFFF stops at the end of the record",
     concat(concat({0xFF, 0xFF}, Bytes(32, 'b')), Bytes(34, 'X')), std::string(32, 'b')},
    {"length above the bytes present", {5, 0, 'i', 't'}, "it"},
    {"non-ASCII bytes come back as they are", {3, 0, 0xE9, 0xFF, 0x80}, "\xE9\xFF\x80"},
    {"a length in the high byte", concat({0x00, 0x01}, Bytes(32, 'c')), std::string(32, 'c')},
};

TEST_F(SettingsFileTest, LanguageOfHandWrittenFiles) {
    for (const LanguageFileCase& c : kLanguageFiles) {
        SCOPED_TRACE(c.name);
        // 442 bytes of 0xAA come first, so record 14 begins exactly where the case's bytes do.
        write_file(concat(Bytes(kLanguageOffset, 0xAA), c.from_record_14));
        EXPECT_EQ(settings.load_language(), c.expected);
    }
}

struct SoundModeFileCase {
    const char* name;
    Bytes from_record_16;  // the file's bytes from offset 510 on
    std::int16_t expected;
};

// A lone byte at offset 510 is taken as the low byte with a high byte of zero, so {0xFF} reads as
// 255, not -1. {0xFE, 0xFF} is 0xFFFE, which as int16 is -2.
const SoundModeFileCase kSoundModeFiles[] = {
    {"file ends before the record", {}, 0},
    {"high byte cut off reads as zero", {7}, 7},
    {"high byte cut off, low byte 0xFF", {0xFF}, 255},
    {"little-endian", {0x34, 0x12}, 0x1234},
    {"negative", {0xFE, 0xFF}, -2},
    {"bytes after the value are ignored", concat({7, 0}, Bytes(32 + 34, 0xEE)), 7},
};

TEST_F(SettingsFileTest, SoundModeOfHandWrittenFiles) {
    for (const SoundModeFileCase& c : kSoundModeFiles) {
        SCOPED_TRACE(c.name);
        write_file(concat(Bytes(kSoundModeOffset, 0xAA), c.from_record_16));
        EXPECT_EQ(settings.load_sound_mode(), c.expected);
    }
}

struct Access {
    const char* name;
    std::function<void(SettingsFile&)> run;
};

const Access kSaveLanguage{"save language", [](SettingsFile& s) { s.save_language("en"); }};
const Access kSaveSoundMode{"save sound mode", [](SettingsFile& s) { s.save_sound_mode(1); }};
// Two loads and two saves, so each error test covers both reading and writing; the save entries
// are also used alone where only writing must fail.
const Access kAccesses[] = {
    {"load language", [](SettingsFile& s) { s.load_language(); }},
    {"load sound mode", [](SettingsFile& s) { s.load_sound_mode(); }},
    kSaveLanguage,
    kSaveSoundMode,
};

// Runs `access` and returns the std::system_error it throws, after checking that its message
// names the path and the reason.
std::system_error error_of(const Access& access, SettingsFile& settings) {
    try {
        access.run(settings);
    } catch (const std::system_error& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find(settings.path()), std::string::npos) << what;
        // strerror gives the system's text for the error number, and the message must carry it as
        // well as the path.
        EXPECT_NE(what.find(std::strerror(error.code().value())), std::string::npos) << what;
        return error;
    }
    ADD_FAILURE() << "no error";
    // Reached only when nothing was thrown. Code 0 matches no errno the callers expect, so their
    // own check fails too.
    return std::system_error(0, std::generic_category());
}

TEST_F(SettingsFileTest, ADirectoryInPlaceOfTheFileIsReportedByEveryAccess) {
    fs::create_directory(file);
    for (const Access& access : kAccesses) {
        SCOPED_TRACE(access.name);
        EXPECT_EQ(error_of(access, settings).code().value(), EISDIR);
    }
}

TEST_F(SettingsFileTest, AMissingDirectoryIsReportedByEveryAccessAndNotCreated) {
    const fs::path missing = directory.path() / "missing";
    SettingsFile elsewhere(missing.string());
    for (const Access& access : kAccesses) {
        SCOPED_TRACE(access.name);
        EXPECT_EQ(error_of(access, elsewhere).code().value(), ENOENT);
    }
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(SettingsFileTest, AReadOnlyFileLoadsButRefusesSavesUnchanged) {
    Bytes before = random_bytes(600);
    before[kLanguageOffset] = 2;
    before[kLanguageOffset + 1] = 0;
    before[kLanguageOffset + 2] = 'd';
    before[kLanguageOffset + 3] = 'e';
    write_file(before);
    fs::permissions(file, fs::perms::owner_read);
    // Opening for append probes whether this user can still write the file despite its mode. If
    // so, the refusal cannot be tested, and write access is restored before skipping.
    if (std::ofstream(file, std::ios::binary | std::ios::app)) {
        fs::permissions(file, fs::perms::owner_all);
        GTEST_SKIP() << "this user may write read-only files (root, or Wine run by root)";
    }

    EXPECT_EQ(settings.load_language(), "de");
    EXPECT_EQ(error_of(kSaveLanguage, settings).code().value(), EACCES);
    EXPECT_EQ(error_of(kSaveSoundMode, settings).code().value(), EACCES);
    EXPECT_EQ(read_file(), before);
    // Windows removes no read-only file, nor the folder that holds it.
    fs::permissions(file, fs::perms::owner_all);
}

#ifndef _WIN32
TEST_F(SettingsFileTest, AFailedWriteIsReported) {
    // The disk is as good as full: the file may not grow past what it holds.
    write_file(random_bytes(100));
    // The file holds 100 bytes and may not grow past that. Both records lie beyond offset 100, so
    // each save needs the file to grow and must fail with EFBIG.
    const test_support::FileSizeLimit limit(100);
    EXPECT_EQ(error_of(kSaveLanguage, settings).code().value(), EFBIG);
    EXPECT_EQ(error_of(kSaveSoundMode, settings).code().value(), EFBIG);
}

// A FIFO, a socket or a device in place of the file is refused by every access at once: a FIFO
// used to hold the program in open() until some other program opened its other end.
TEST_F(SettingsFileTest, AnythingButARegularFileIsRefusedByEveryAccessWithoutWaiting) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } kinds[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"socket",
         [](const fs::path& p) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // sun_path is a fixed-size array, so the path and its terminating zero must fit
             // before strcpy copies it.
             ASSERT_LT(p.string().size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, p.c_str());
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             // bind creates the socket's entry in the file system. The entry stays after close,
             // and that entry is what the settings accesses then meet.
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(s);
         }},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        fs::remove(file);
        // For "device" the name becomes a symbolic link to the character device /dev/null.
        kind.make(file);
        for (const Access& access : kAccesses) {
            SCOPED_TRACE(access.name);
            const std::system_error error = error_of(access, settings);
            EXPECT_EQ(error.code().value(), EINVAL);
            EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos);
        }
    }
}
#endif

TEST_F(SettingsFileTest, ALanguageCodeLongerThan32BytesIsRefusedWithoutTouchingTheFile) {
    const Bytes before = random_bytes(600);
    write_file(before);
    const Access too_long{"save 33 bytes",
                          [](SettingsFile& s) { s.save_language(std::string(33, 'x')); }};
    // The record has room for a 2-byte length and 32 bytes of text, so 33 bytes cannot fit, and
    // all 600 bytes must stay as they were.
    EXPECT_EQ(error_of(too_long, settings).code().value(), EINVAL);
    EXPECT_EQ(read_file(), before);
}

}  // namespace
}  // namespace vantile::platform
