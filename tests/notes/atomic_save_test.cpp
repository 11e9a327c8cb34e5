/*
 * Tests that atomic_save puts new bytes under a notes file's name in one step. Each call goes
 * through a ScriptedFiles that a test can set to fail at a named step. Before each test the
 * fixture writes a 12-byte binary file with mode 0640 into a fresh temporary directory. The
 * helpers below read back its bytes, permission bits and the sorted names in the directory. Each
 * test checks that the name holds either the old or the new bytes, keeps its mode and links, and
 * has nothing left beside it after a failure, a full disk or a kill.
 */
#include "notes/atomic_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/notes/scripted_files.h"
#include "tests/platform/file_size_limit.h"
#include "tests/platform/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using vantile::notes::atomic_save;
using vantile::notes::FileError;
using vantile::test_support::ScriptedFiles;

// Reads in binary so CR LF, NUL and 0xFF bytes compare exactly; a file that cannot be opened reads
// as an empty string.
std::string contents_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

unsigned mode_of(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    // The mask keeps permission, setuid, setgid and sticky bits and drops the type bits, so a
    // regular file with st_mode 0100640 gives 0640. A failed stat leaves the zeroed struct and
    // gives 0.
    return status.st_mode & 07777;
}

std::vector<std::string> names_in(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted so the comparison with a literal list does not depend on the order the directory
    // yields its entries.
    std::sort(names.begin(), names.end());
    return names;
}

// A directory holding the old notes file, with bytes that no text reading would keep as they are.
class AtomicSave : public ::testing::Test {
  protected:
    void SetUp() override {
        write_file(target, old_contents);
        fs::permissions(target, fs::perms(0640));
    }

    vantile::test_support::TemporaryDirectory directory;
    // Members initialise in declaration order, so directory must stay above this line for its path
    // to exist here.
    fs::path target = directory.path() / "notes.txt";
    // The count 12 is needed because the literal holds a NUL: without it the string would stop
    // after the nine bytes "old\r\nline".
    const std::string old_contents{"old\r\nline\0\xFF\xFE", 12};
    ScriptedFiles files;
};

TEST_F(AtomicSave, ReplacesTheContentsAndKeepsThePermissions) {
    atomic_save(files, target.string(), "new text\n");
    EXPECT_EQ(contents_of(target), "new text\n");
    EXPECT_EQ(mode_of(target), 0640u);
    EXPECT_EQ(names_in(directory.path()), std::vector<std::string>{"notes.txt"});
}

TEST_F(AtomicSave, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
    for (const char* step : {"write_temporary", "replace"}) {
        SCOPED_TRACE(step);
        files.failing = step;
        EXPECT_THROW(atomic_save(files, target.string(), "new text\n"), FileError);
        EXPECT_EQ(contents_of(target), old_contents);
        EXPECT_EQ(mode_of(target), 0640u);
        EXPECT_EQ(names_in(directory.path()), std::vector<std::string>{"notes.txt"});
    }
}

TEST_F(AtomicSave, WritesANewFileWithTheUsualPermissions) {
    const fs::path fresh = directory.path() / "fresh.txt";
    // Fixes the mask so the expected 0644 does not depend on the mask the test run inherited; the
    // old mask is restored straight after the save.
    const mode_t mask = ::umask(022);
    atomic_save(files, fresh.string(), "x\n");
    ::umask(mask);
    EXPECT_EQ(contents_of(fresh), "x\n");
    EXPECT_EQ(mode_of(fresh), 0644u);
}

TEST_F(AtomicSave, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    const fs::path link = directory.path() / "link.txt";
    fs::create_symlink(target, link);
    atomic_save(files, link.string(), "through the link\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents_of(target), "through the link\n");
}

TEST_F(AtomicSave, FailsWhenTheDirectoryIsAFileOrTheTargetADirectory) {
    const fs::path not_a_directory = directory.path() / "plain";
    write_file(not_a_directory, "plain");
    EXPECT_THROW(atomic_save(files, (not_a_directory / "x.txt").string(), "x"), FileError);
    EXPECT_EQ(contents_of(not_a_directory), "plain");

    const fs::path folder = directory.path() / "folder.txt";
    fs::create_directories(folder / "inside");
    EXPECT_THROW(atomic_save(files, folder.string(), "x"), FileError);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(names_in(directory.path()),
              (std::vector<std::string>{"folder.txt", "notes.txt", "plain"}));
}

TEST_F(AtomicSave, AFullDiskLeavesTheOldFileAndNothingBesideIt) {
    {
        // The limit lives only in this block, so it is lifted before the file is read back.
        const vantile::test_support::FileSizeLimit full_disk(4);
        EXPECT_THROW(atomic_save(files, target.string(), "more than the disk has room for\n"),
                     FileError);
    }
    EXPECT_EQ(contents_of(target), old_contents);
    EXPECT_EQ(names_in(directory.path()), std::vector<std::string>{"notes.txt"});
}

// The program killed at any moment of a save: the name holds the old or the new contents, never
// a mix, and nothing half-written is left beside it (at most a complete copy of the new text,
// killed between naming it and renaming it over the old file).
TEST_F(AtomicSave, AKilledSaveLeavesTheOldOrTheNewTextAndNoPartialFile) {
    // 4 << 20 is 4 MiB, large enough that a save takes long enough for a kill to land in the
    // middle of it.
    const std::string new_contents(std::size_t{4} << 20, 'n');
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        write_file(target, old_contents);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                // The child saves in an endless loop so it is always inside some save; an error
                // ends it through _exit, which skips the test framework's exit handlers in the
                // forked copy, and the check below then sees no signal.
                for (;;) atomic_save(files, target.string(), new_contents);
            } catch (...) {
            }
            ::_exit(1);
        }
        ::usleep(static_cast<useconds_t>(500 + round * 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended on its own";

        const std::string now = contents_of(target);
        EXPECT_TRUE(now == old_contents || now == new_contents) << now.size() << " bytes";
        // Any name other than the notes file must be a complete copy of the new text; it is
        // removed so the next round starts from an empty directory.
        for (const std::string& name : names_in(directory.path())) {
            if (name == "notes.txt") continue;
            EXPECT_EQ(contents_of(directory.path() / name).size(), new_contents.size()) << name;
            fs::remove(directory.path() / name);
        }
    }
}

}  // namespace
