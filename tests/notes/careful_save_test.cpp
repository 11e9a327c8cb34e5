#include "notes/careful_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "notes/backup_record.h"
#include "notes/save_backup.h"
#include "tests/notes/scripted_files.h"
#include "tests/platform/file_size_limit.h"
#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;
using vantile::notes::careful_save;
using vantile::notes::ExistingFile;
using vantile::notes::FileError;
using vantile::test_support::contents_of;
using vantile::test_support::names_in;
using vantile::test_support::ScriptedFiles;
using vantile::test_support::write_file;
using Strings = std::vector<std::string>;

struct stat status_of(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

unsigned mode_of(const fs::path& path) {
    return status_of(path).st_mode & 07777;
}

const Strings kRenamed{"resolve", "inspect", "write_temporary", "replace"};
const Strings kRefused{"resolve", "inspect"};
// Before a write in place: a note in the settings folder and the backup beside the file, or the
// backup alone in the settings folder when the file's folder may not be written.
const Strings kBackupBeside{"write_backup", "write_backup"};
const Strings kBackupInSettings{"write_backup"};

Strings joined(std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Strings written_in_place(const Strings& backup) {
    return joined({{"resolve", "inspect", "read"}, backup, {"write_in_place"}});
}

// The backup of `target` that a save in place keeps, if there is a complete one.
std::optional<vantile::notes::BackupContents> kept_backup(ScriptedFiles& files,
                                                          const fs::path& target,
                                                          std::string& text) {
    for (const auto& place :
         vantile::notes::backup_places(files.path_style(), files.settings_folder(), target)) {
        if (!fs::exists(place.backup)) continue;
        text = contents_of(place.backup);
        return vantile::notes::read_backup(text);
    }
    return std::nullopt;
}

// A directory holding the old notes file, with bytes that no text reading would keep as they are.
template <class Base>
class WithOldNotesFile : public Base {
  protected:
    void SetUp() override {
        write_file(target, old_contents);
        fs::permissions(target, fs::perms(0640));
    }

    vantile::test_support::TemporaryDirectory directory;
    fs::path target = directory.path() / "notes.txt";
    fs::path other_name = directory.path() / "other.txt";  // a hard link, where a test makes one
    const std::string old_contents{"old\r\nline\0\xFF\xFE", 12};
    ScriptedFiles files;
};

using CarefulSave = WithOldNotesFile<::testing::Test>;

TEST_F(CarefulSave, ReplacesTheContentsAndKeepsThePermissions) {
    careful_save(files, target.string(), "new text\n");
    EXPECT_EQ(contents_of(target), "new text\n");
    EXPECT_EQ(mode_of(target), 0640u);
    EXPECT_EQ(names_in(directory.path()), Strings{"notes.txt"});
    EXPECT_EQ(files.steps, kRenamed);
}

TEST_F(CarefulSave, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
    for (const char* step : {"resolve", "inspect", "write_temporary", "replace"}) {
        SCOPED_TRACE(step);
        files.failing = {step};
        EXPECT_THROW(careful_save(files, target.string(), "new text\n"), FileError);
        EXPECT_EQ(contents_of(target), old_contents);
        EXPECT_EQ(mode_of(target), 0640u);
        EXPECT_EQ(names_in(directory.path()), Strings{"notes.txt"});
    }
}

TEST_F(CarefulSave, WritesANewFileWithTheUsualPermissions) {
    const fs::path fresh = directory.path() / "fresh.txt";
    const mode_t mask = ::umask(022);
    careful_save(files, fresh.string(), "x\n");
    ::umask(mask);
    EXPECT_EQ(contents_of(fresh), "x\n");
    EXPECT_EQ(mode_of(fresh), 0644u);
}

TEST_F(CarefulSave, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    const fs::path link = directory.path() / "link.txt";
    fs::create_symlink(target, link);
    careful_save(files, link.string(), "through the link\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents_of(target), "through the link\n");
}

TEST_F(CarefulSave, FailsWhenTheDirectoryIsAFileOrTheTargetIsNoRegularFile) {
    const fs::path not_a_directory = directory.path() / "plain";
    write_file(not_a_directory, "plain");
    EXPECT_THROW(careful_save(files, (not_a_directory / "x.txt").string(), "x"), FileError);
    EXPECT_EQ(contents_of(not_a_directory), "plain");

    const fs::path folder = directory.path() / "folder.txt";
    fs::create_directories(folder / "inside");
    EXPECT_THROW(careful_save(files, folder.string(), "x"), FileError);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));

    // A pipe is refused at once instead of waiting for a reader.
    const fs::path pipe = directory.path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_THROW(careful_save(files, pipe.string(), "x"), FileError);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(names_in(directory.path()),
              (Strings{"folder.txt", "notes.txt", "pipe.txt", "plain"}));
}

TEST_F(CarefulSave, AFullDiskLeavesTheOldFileAndNothingBesideIt) {
    {
        const vantile::test_support::FileSizeLimit full_disk(4);
        EXPECT_THROW(careful_save(files, target.string(), "more than the disk has room for\n"),
                     FileError);
    }
    EXPECT_EQ(contents_of(target), old_contents);
    EXPECT_EQ(names_in(directory.path()), Strings{"notes.txt"});
}

// The disk has room for the backup of the old text, not for the new text.
TEST_F(CarefulSave, AFullDiskDuringAWriteInPlacePutsTheOldTextBackUnderEveryName) {
    fs::create_hard_link(target, other_name);
    {
        const vantile::test_support::FileSizeLimit full_disk(1024);
        EXPECT_THROW(careful_save(files, target.string(), std::string(4096, 'x')), FileError);
    }
    EXPECT_EQ(
        files.steps,
        joined({{"resolve", "inspect", "read"}, kBackupBeside, {"write_in_place", "restore"}}));
    EXPECT_EQ(contents_of(target), old_contents);
    EXPECT_EQ(contents_of(other_name), old_contents);
    EXPECT_EQ(status_of(target).st_nlink, 2u);
    EXPECT_EQ(names_in(directory.path()), (Strings{"notes.txt", "other.txt"}));
}

TEST_F(CarefulSave, AsRootAFileOfAnotherOwnerKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file another owner";
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    careful_save(files, target.string(), "new text\n");
    const struct stat after = status_of(target);
    EXPECT_EQ(contents_of(target), "new text\n");
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// How a file stands towards the user, made on the disk where root can make it and reported by
// `inspect` where it cannot.
struct Standing {
    const char* name;
    bool other_hard_link;             // "other.txt" is a second name of the file
    bool saved_through_symlink;       // the save names a symbolic link to the file
    void (*reported)(ExistingFile&);  // what inspect reports instead of the disk's answer
};

void PrintTo(const Standing& standing, std::ostream* os) {
    *os << standing.name;
}

void folder_may_not_be_written(ExistingFile& file) {
    file.user_may_write_folder = false;
}
void owner_cannot_be_given(ExistingFile& file) {
    file.new_file_can_take_owner = false;
}
void file_may_not_be_written(ExistingFile& file) {
    file.user_may_write = false;
}

enum class Way { renamed, in_place, refused };

struct StandingCase {
    Standing standing;
    Way way;
};

void PrintTo(const StandingCase& c, std::ostream* os) {
    PrintTo(c.standing, os);
}

const Standing kOwnFile{"OwnFileWithOneName", false, false, nullptr};
const Standing kHardLinked{"FileWithAnotherHardLink", true, false, nullptr};
const Standing kLinkToHardLinked{"SymbolicLinkToAFileWithAnotherHardLink", true, true, nullptr};
const Standing kReadOnlyFolder{"FolderTheUserMayNotWrite", false, false, folder_may_not_be_written};
const Standing kOtherOwner{"OwnerTheUserCannotGiveANewFile", false, false, owner_cannot_be_given};
const Standing kReadOnlyFile{"FileTheUserMayNotWrite", false, false, file_may_not_be_written};
const Standing kReadOnlyHardLinked{"FileTheUserMayNotWriteWithAnotherHardLink", true, false,
                                   file_may_not_be_written};

template <class Param>
class StandingSave : public WithOldNotesFile<::testing::TestWithParam<Param>> {
  protected:
    static Strings backup_steps(const Standing& standing) {
        return standing.reported == folder_may_not_be_written ? kBackupInSettings : kBackupBeside;
    }
    // Makes the standing and returns the name the save uses.
    fs::path make(const Standing& standing) {
        if (standing.other_hard_link) fs::create_hard_link(this->target, this->other_name);
        if (standing.reported != nullptr) this->files.adjust_inspection = standing.reported;
        if (!standing.saved_through_symlink) return this->target;
        const fs::path link = this->directory.path() / "link.txt";
        fs::create_symlink(this->target.filename(), link);
        return link;
    }
    // The names of the file: the target and, where there is one, its other hard link.
    Strings contents_of_every_name(const Standing& standing) {
        Strings contents{contents_of(this->target)};
        if (standing.other_hard_link) contents.push_back(contents_of(this->other_name));
        return contents;
    }
};

using ReplacingByStanding = StandingSave<StandingCase>;

// A file is refused, renamed over or written in place as its standing allows, with a text
// shorter and one longer than the old one; every name of the file then shows the new text (or
// the old one when refused), and links, permissions and the directory's names stay as they were.
TEST_P(ReplacingByStanding, TakesTheWayTheStandingAllows) {
    const auto& [standing, way] = GetParam();
    const fs::path saved_name = make(standing);
    const Strings names_before = names_in(directory.path());
    const struct stat before = status_of(target);
    const std::size_t names = standing.other_hard_link ? 2 : 1;

    for (const std::string& text : {std::string("short\n"), std::string(100000, 'L')}) {
        SCOPED_TRACE(text.size());
        files.steps.clear();
        if (way == Way::refused) {
            EXPECT_THROW(careful_save(files, saved_name.string(), text), FileError);
            EXPECT_EQ(files.steps, kRefused);
            EXPECT_EQ(contents_of_every_name(standing), Strings(names, old_contents));
        } else {
            careful_save(files, saved_name.string(), text);
            EXPECT_EQ(files.steps,
                      way == Way::renamed ? kRenamed : written_in_place(backup_steps(standing)));
            EXPECT_EQ(contents_of_every_name(standing), Strings(names, text));
        }
        const struct stat after = status_of(target);
        if (way != Way::renamed) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "not the same file any more";
        }
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_EQ(names_in(directory.path()), names_before);
        EXPECT_EQ(fs::is_symlink(saved_name), standing.saved_through_symlink);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStanding, ReplacingByStanding,
                         ::testing::Values(StandingCase{kOwnFile, Way::renamed},
                                           StandingCase{kHardLinked, Way::in_place},
                                           StandingCase{kLinkToHardLinked, Way::in_place},
                                           StandingCase{kReadOnlyFolder, Way::in_place},
                                           StandingCase{kOtherOwner, Way::in_place},
                                           StandingCase{kReadOnlyFile, Way::refused},
                                           StandingCase{kReadOnlyHardLinked, Way::refused}),
                         [](const auto& info) { return std::string(info.param.standing.name); });

// A step of the write in place that fails, and what the file then holds.
struct InPlaceFault {
    const char* name;
    std::set<std::string> failing;
    Strings steps_before_backup;
    Strings steps_after_backup;  // empty: no backup is made
    bool old_text_kept;          // false: the old text could not be put back either
};

void PrintTo(const InPlaceFault& fault, std::ostream* os) {
    *os << fault.name;
}

const InPlaceFault kInPlaceFaults[] = {
    {"Inspect", {"inspect"}, {"resolve", "inspect"}, {}, true},
    {"ReadOfTheOldText", {"read"}, {"resolve", "inspect", "read"}, {}, true},
    {"WriteHalfWay",
     {"write_in_place"},
     {"resolve", "inspect", "read"},
     {"write_in_place", "restore"},
     true},
    {"WriteAndRestore",
     {"write_in_place", "restore"},
     {"resolve", "inspect", "read"},
     {"write_in_place", "restore"},
     false},
};

using WritingInPlace = StandingSave<std::tuple<Standing, InPlaceFault>>;

// Whatever makes the save write in place, a failure of any of its steps is reported; the old
// text is back under every name of the file whenever it can be put back, and otherwise a complete
// backup of it stays.
TEST_P(WritingInPlace, AFailurePutsTheOldTextBack) {
    const auto& [standing, fault] = GetParam();
    const fs::path saved_name = make(standing);
    const Strings names_before = names_in(directory.path());
    const struct stat before = status_of(target);
    files.failing = fault.failing;

    try {
        careful_save(files, saved_name.string(), "the new text, longer than the old one\n");
        ADD_FAILURE() << "the save did not fail";
    } catch (const FileError& error) {
        if (!fault.old_text_kept) {
            EXPECT_NE(std::string(error.what()).find("could not be put back"), std::string::npos)
                << error.what();
        }
    }
    const bool backup_made = !fault.steps_after_backup.empty();
    EXPECT_EQ(files.steps,
              joined({fault.steps_before_backup, backup_made ? backup_steps(standing) : Strings{},
                      fault.steps_after_backup}));
    std::string backup_text;
    const auto backup = kept_backup(files, target, backup_text);
    if (fault.old_text_kept) {
        const std::size_t names = standing.other_hard_link ? 2 : 1;
        EXPECT_EQ(contents_of_every_name(standing), Strings(names, old_contents));
        EXPECT_FALSE(backup.has_value());
        EXPECT_EQ(names_in(directory.path()), names_before);
    } else {
        ASSERT_TRUE(backup.has_value());
        EXPECT_EQ(backup->target, target.string());
        EXPECT_EQ(backup->old_bytes, old_contents);
    }
    const struct stat after = status_of(target);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(EveryReasonAndStep, WritingInPlace,
                         ::testing::Combine(::testing::Values(kHardLinked, kLinkToHardLinked,
                                                              kReadOnlyFolder, kOtherOwner),
                                            ::testing::ValuesIn(kInPlaceFaults)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// What a file holds after its save was killed.
struct KillCounts {
    int kills = 0;
    int old_text = 0;
    int new_text = 0;
    int backup_present = 0;       // neither text, but a complete backup of the one before
    int torn_without_backup = 0;  // neither text and no such backup: the text is lost
};

// A size or count for the killed saves from the environment (the measuring script sets them),
// or the one small enough for every test run.
std::size_t from_environment(const char* name, std::size_t otherwise) {
    const char* value = std::getenv(name);
    return value == nullptr ? otherwise : std::stoul(value);
}

using KilledSave = StandingSave<Standing>;

// The program killed at random moments of saves that write the old and the new text by turns:
// the file then holds the old or the new text, or else a complete backup of the text it had
// before the save lies beside it (or in the settings folder), and nothing half-written is left
// beside it (at most a complete copy of one text, killed between naming it and renaming it over
// the file). VANTILE_KILLED_SAVE_MB and VANTILE_KILLED_SAVES make it larger
// (scripts/kill_in_place_save.sh).
TEST_P(KilledSave, AKilledSaveLeavesTheOldOrTheNewTextOrACompleteBackupOfTheOld) {
    const std::size_t size = from_environment("VANTILE_KILLED_SAVE_MB", 2) << 20;
    const int rounds = static_cast<int>(from_environment("VANTILE_KILLED_SAVES", 24));
    const std::string old_text(size, 'o');
    const std::string new_text(size - 1, 'n');  // one byte shorter: the cut to length counts too
    const fs::path saved_name = make(GetParam());

    // The kills fall anywhere in the time of two saves, one of each text.
    write_file(target, old_text);
    const auto started = std::chrono::steady_clock::now();
    careful_save(files, saved_name.string(), new_text);
    careful_save(files, saved_name.string(), old_text);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, span.count());

    KillCounts counts;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round << ", seed " << seed);
        write_file(target, old_text);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (bool fresh = true;; fresh = !fresh) {
                    careful_save(files, saved_name.string(), fresh ? new_text : old_text);
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended on its own";
        ++counts.kills;

        const std::string now = contents_of(target);
        std::string backup_text;
        const auto backup = kept_backup(files, target, backup_text);
        const bool whole_backup = backup && backup->target == target.string() &&
                                  (backup->old_bytes == old_text || backup->old_bytes == new_text);
        if (now == old_text) {
            ++counts.old_text;
        } else if (now == new_text) {
            ++counts.new_text;
        } else if (whole_backup) {
            ++counts.backup_present;
        } else {
            ++counts.torn_without_backup;
            ADD_FAILURE() << "a mix of " << now.size() << " bytes and no complete backup";
        }
        for (const fs::path& folder : {directory.path(), fs::path(files.settings_folder())}) {
            for (const std::string& name : names_in(folder)) {
                const fs::path path = folder / name;
                if (path == target || path == other_name) continue;
                if (!name.ends_with(".vantile-backup") && !name.ends_with(".vantile-pointer")) {
                    const std::size_t length = contents_of(path).size();
                    EXPECT_TRUE(length == old_text.size() || length == new_text.size()) << name;
                }
                fs::remove(path);
            }
        }
    }
    std::cout << "kills " << counts.kills << ": old text " << counts.old_text << ", new text "
              << counts.new_text << ", a mix beside a complete backup " << counts.backup_present
              << ", a mix without one " << counts.torn_without_backup << " (" << (size >> 20)
              << " MB, kills within " << span.count() / 1000 << " ms, seed " << seed << ")\n";
}

INSTANTIATE_TEST_SUITE_P(RenamedOrWrittenInPlace, KilledSave,
                         ::testing::Values(kOwnFile, kHardLinked, kReadOnlyFolder),
                         [](const auto& info) { return std::string(info.param.name); });

// The standings that only a user other than root has on the disk (root may write any file and
// folder). tests/run_unprivileged.sh runs these as an unprivileged user when the suite runs as
// root, and provides a file of root's that every user may write in a folder every user may
// write.
class CarefulSaveAsAUser : public CarefulSave {
  protected:
    void SetUp() override {
        if (::geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
        CarefulSave::SetUp();
    }

    // Saves a text longer than the disk has room for, then one that fits: the first leaves the
    // old text, the second is written in place; both keep the file itself.
    void expect_written_in_place(const fs::path& file, const std::string& old_text,
                                 const Strings& backup) {
        const struct stat before = status_of(file);
        const Strings names_before = names_in(file.parent_path());
        {
            const vantile::test_support::FileSizeLimit full_disk(16);
            EXPECT_THROW(careful_save(files, file.string(), std::string(64, 'x')), FileError);
        }
        EXPECT_EQ(contents_of(file), old_text);
        files.steps.clear();
        careful_save(files, file.string(), "new text\n");
        EXPECT_EQ(files.steps, written_in_place(backup));
        EXPECT_EQ(contents_of(file), "new text\n");
        const struct stat after = status_of(file);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(names_in(file.parent_path()), names_before);
    }
};

TEST_F(CarefulSaveAsAUser, AReadOnlyFileIsRefusedAndKept) {
    fs::permissions(target, fs::perms(0444));
    EXPECT_THROW(careful_save(files, target.string(), "new text\n"), FileError);
    EXPECT_EQ(files.steps, kRefused);
    EXPECT_EQ(contents_of(target), old_contents);
    EXPECT_EQ(mode_of(target), 0444u);
    EXPECT_EQ(names_in(directory.path()), Strings{"notes.txt"});
}

// A folder that refuses new names while it lives, and can be removed again afterwards.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms(0555));
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { fs::permissions(folder_, fs::perms(0755)); }

  private:
    fs::path folder_;
};

TEST_F(CarefulSaveAsAUser, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    const fs::path folder = directory.path() / "read-only";
    fs::create_directory(folder);
    const fs::path file = folder / "notes.txt";
    write_file(file, old_contents);
    const ReadOnlyFolder read_only(folder);
    expect_written_in_place(file, old_contents, kBackupInSettings);
}

TEST_F(CarefulSaveAsAUser, AFileOfAnotherOwnerIsWrittenInPlaceAndKeepsItsOwner) {
    const char* shared = std::getenv("VANTILE_ROOT_OWNED_FILE");
    if (shared == nullptr)
        GTEST_SKIP() << "needs the file of root's that run_unprivileged.sh makes";
    const fs::path file(shared);
    write_file(file, old_contents);
    ASSERT_NE(status_of(file).st_uid, ::geteuid());
    expect_written_in_place(file, old_contents, kBackupBeside);
}

}  // namespace
