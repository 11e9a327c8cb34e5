/*
 * Checks what file_access reports about a path: whether it is a regular file, how many hard links
 * it has, and its may_write, may_write_folder and can_give_owner flags. Each test starts from one
 * file holding "x" in a fresh temporary directory. Links and permission changes are then made
 * around that file. The result is an optional, empty when nothing can be said about the path.
 */
#include "platform/file_access.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;
using vantile::platform::file_access;

class FileAccessTest : public ::testing::Test {
  protected:
    void SetUp() override { vantile::test_support::write_file(file, "x"); }

    vantile::test_support::TemporaryDirectory directory;
    // Declared after directory, so directory.path() is ready when this initializer runs.
    fs::path file = directory.path() / "notes.txt";
};

TEST_F(FileAccessTest, AnOwnFileMayBeWrittenAndReplaced) {
    const auto access = file_access(file.string());
    ASSERT_TRUE(access.has_value());
    EXPECT_TRUE(access->regular);
    EXPECT_EQ(access->links, 1u);
    EXPECT_TRUE(access->may_write);
    EXPECT_TRUE(access->may_write_folder);
    EXPECT_TRUE(access->can_give_owner);
}

TEST_F(FileAccessTest, CountsHardLinksAndFollowsSymbolicLinks) {
    fs::create_hard_link(file, directory.path() / "same.txt");
    fs::create_symlink(file, directory.path() / "link.txt");
    const auto access = file_access((directory.path() / "link.txt").string());
    ASSERT_TRUE(access.has_value());
    EXPECT_TRUE(access->regular);
    // The count 2 is the original name plus same.txt, reached through link.txt; the symbolic link
    // itself adds nothing.
    EXPECT_EQ(access->links, 2u);
}

TEST_F(FileAccessTest, TellsNothingFromAMissingFileAndFailsOnAPathThatCannotBe) {
    EXPECT_FALSE(file_access((directory.path() / "missing.txt").string()).has_value());
    fs::create_symlink(directory.path() / "missing.txt", directory.path() / "dangling.txt");
    EXPECT_FALSE(file_access((directory.path() / "dangling.txt").string()).has_value());
    // This path runs through a regular file as if it were a folder, which must throw rather than
    // give an empty answer.
    EXPECT_THROW(file_access((file / "inside.txt").string()), std::system_error);
    // A directory still gives a value, but not a regular one.
    EXPECT_FALSE(file_access(directory.path().string())->regular);
}

// Permission bits bind everyone but root; run by tests/run_unprivileged.sh when the suite runs as
// root.
TEST_F(FileAccessTest, AnUnwritableFileOrFolderIsToldApart) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
    fs::permissions(file, fs::perms(0444));
    EXPECT_FALSE(file_access(file.string())->may_write);
    EXPECT_TRUE(file_access(file.string())->may_write_folder);

    fs::permissions(file, fs::perms(0644));
    fs::permissions(directory.path(), fs::perms(0555));
    const auto access = file_access(file.string());
    // Write access is given back right after the call, so the directory can be emptied at the end
    // whatever the checks below find.
    fs::permissions(directory.path(), fs::perms(0755));
    EXPECT_TRUE(access->may_write);
    EXPECT_FALSE(access->may_write_folder);
}

}  // namespace
