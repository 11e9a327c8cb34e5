/*
 * Runs every NewFile test under both namings in a fresh temporary directory. A file is made for a
 * target path and filled with write_durably. It is then either published under a name with
 * publish_as or given a hidden name with publish_hidden. Checks made after the object's scope ends
 * show what its destructor leaves behind. Published content must be whole, an existing name is
 * never replaced, and an abandoned or failed file leaves no entry.
 */
#include "platform/new_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/platform/file_size_limit.h"
#include "tests/test_files.h"

namespace vantile::platform {
// gtest calls this to print the parameter, and PrintToString below uses it to name each instance
// of the suite.
void PrintTo(NewFile::Naming naming, std::ostream* os) {
    *os << (naming == NewFile::Naming::hidden_name ? "HiddenName" : "UnnamedWherePossible");
}
}  // namespace vantile::platform

namespace {

namespace fs = std::filesystem;
using vantile::platform::NewFile;
using Naming = NewFile::Naming;
using vantile::test_support::contents_of;
using vantile::test_support::names_in;

class NewFileTest : public ::testing::TestWithParam<Naming> {
  protected:
    vantile::test_support::TemporaryDirectory directory;
    fs::path target = directory.path() / "notes.txt";
};

TEST_P(NewFileTest, IsPublishedWholeUnderItsName) {
    {
        NewFile file(target.string(), GetParam());
        file.write_durably("complete text\n");
        EXPECT_TRUE(file.publish_as(target.string()));
    }
    EXPECT_EQ(contents_of(target), "complete text\n");
    EXPECT_EQ(names_in(directory.path()), std::vector<std::string>{"notes.txt"});
}

TEST_P(NewFileTest, NeverReplacesWhatHasTheNameAndLeavesNothingBehind) {
    vantile::test_support::write_file(target, "the user's own");
    {
        NewFile file(target.string(), GetParam());
        file.write_durably("shipped");
        // The target already exists, so publishing must fail and the user's file must keep its own
        // bytes.
        EXPECT_FALSE(file.publish_as(target.string()));
    }
    EXPECT_EQ(contents_of(target), "the user's own");
    EXPECT_EQ(names_in(directory.path()), std::vector<std::string>{"notes.txt"});
}

TEST_P(NewFileTest, AHiddenNameIsGivenOnlyToTheCompleteFile) {
    std::string hidden;
    {
        NewFile file(target.string(), GetParam());
        file.write_durably("all of it");
        // The directory must still be empty before publishing only when the unnamed naming was
        // asked for and the system granted it.
        if (GetParam() == Naming::unnamed_where_possible && file.unnamed()) {
            EXPECT_TRUE(names_in(directory.path()).empty()) << "listed before it was complete";
        }
        hidden = file.publish_hidden();
    }
    EXPECT_EQ(fs::path(hidden).parent_path(), directory.path());
    // rfind from position 0 can match only at the start, so a result of 0 means the name begins
    // with ".notes.txt.".
    EXPECT_EQ(fs::path(hidden).filename().string().rfind(".notes.txt.", 0), 0u) << hidden;
    EXPECT_EQ(contents_of(hidden), "all of it");
}

TEST_P(NewFileTest, AFailedWriteOrAnAbandonedFileLeavesNothing) {
    {
        NewFile abandoned(target.string(), GetParam());
        abandoned.write_durably("never published");
    }
    {
        // Only four bytes of room, so the 33-byte write below must fail with a std::system_error.
        const vantile::test_support::FileSizeLimit full_disk(4);
        NewFile file(target.string(), GetParam());
        EXPECT_THROW(file.write_durably("longer than the disk has room for"), std::system_error);
    }
    EXPECT_TRUE(names_in(directory.path()).empty());
}

TEST_P(NewFileTest, TakesThePermissionBitsOfTheModel) {
    struct stat model {};
    model.st_mode = S_IFREG | 0604;
    // Owner and group are the running user's own, so the mode bits 0604 are what the result is
    // checked for.
    model.st_uid = ::getuid();
    model.st_gid = ::getgid();
    {
        NewFile file(target.string(), GetParam());
        file.write_durably("x");
        file.take_permissions_of(model);
        ASSERT_TRUE(file.publish_as(target.string()));
    }
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0604));
}

TEST_P(NewFileTest, AMissingDirectoryIsAnError) {
    EXPECT_THROW(NewFile((directory.path() / "missing" / "x.txt").string(), GetParam()),
                 std::system_error);
}

INSTANTIATE_TEST_SUITE_P(BothNamings, NewFileTest,
                         ::testing::Values(Naming::unnamed_where_possible, Naming::hidden_name),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
