/*
 * Checks that overwrite_in_place rewrites an existing regular file through its own inode.
 * Afterwards the file holds exactly the new bytes and keeps its inode and mode 0604, and a second
 * hard link shows the same content. Anything that is not an existing regular file must be refused
 * with a system_error.
 */
#include "platform/overwrite_in_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;
using vantile::platform::overwrite_in_place;
using vantile::test_support::contents_of;

// A failed stat is not checked, and the zeroed struct is returned then.
struct stat status_of(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

class OverwriteInPlace : public ::testing::Test {
  protected:
    void SetUp() override {
        vantile::test_support::write_file(file, "0123456789");
        fs::permissions(file, fs::perms(0604));
        fs::create_hard_link(file, second_name);
    }

    vantile::test_support::TemporaryDirectory directory;
    fs::path file = directory.path() / "notes.txt";
    fs::path second_name = directory.path() / "same.txt";
};

TEST_F(OverwriteInPlace, LeavesExactlyTheNewBytesInTheSameFile) {
    const struct stat before = status_of(file);
    // Each write starts from the one before: 10 bytes shrink to 5, grow to 10, grow to 70000, then
    // shrink to 0, so both truncation and growth are covered.
    for (const std::string& bytes : {std::string("short"), std::string("same len.."),
                                     std::string(70000, 'L'), std::string()}) {
        SCOPED_TRACE(bytes.size());
        overwrite_in_place(file.string(), bytes);
        EXPECT_EQ(contents_of(file), bytes);
        EXPECT_EQ(contents_of(second_name), bytes);
        const struct stat after = status_of(file);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

TEST_F(OverwriteInPlace, RefusesWhatIsNoRegularFileWithoutMakingOne) {
    const fs::path missing = directory.path() / "missing.txt";
    EXPECT_THROW(overwrite_in_place(missing.string(), "x"), std::system_error);
    // The refusal must not create the missing file as a side effect.
    EXPECT_FALSE(fs::exists(missing));

    EXPECT_THROW(overwrite_in_place(directory.path().string(), "x"), std::system_error);

    // A pipe without a reader is refused at once instead of waiting.
    const fs::path pipe = directory.path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_THROW(overwrite_in_place(pipe.string(), "x"), std::system_error);
}

}  // namespace
