/*
 * Tests the notes' file access on Windows through real system calls, each test starting from a
 * temporary folder whose notes.txt holds twelve awkward bytes and from an empty settings folder
 * handed to WindowsNoteFiles. The tests cover reading every byte, refusing with the file's name
 * and a reason, reporting write rights and hard links, replacing a file through
 * notes::careful_save, writing backups, listing and sorting names, and listing the drive letters.
 * Paths travel as UTF-8 text, made by text_of from the wide form of each std::filesystem path.
 */
#include "platform/windows/windows_note_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "notes/careful_save.h"
#include "platform/windows/system_names.h"
#include "tests/test_files.h"

// The notes' files on Windows, on the system's own calls under Wine.
namespace vantile::platform {
namespace {

namespace fs = std::filesystem;
using notes::FileError;
using test_support::contents_of;
using test_support::names_in;
using test_support::TemporaryDirectory;
using test_support::write_file;
using Strings = std::vector<std::string>;

// A path as the program names files: in UTF-8.
std::string text_of(const fs::path& path) {
    // Converting from the wide form keeps names outside the ANSI code page, such as "Übung µ
    // ☃.txt", intact.
    return windows::utf8_name(path.wstring());
}

// A folder with an old notes file whose bytes no text reading would keep as they are, and a
// settings folder of its own.
class WindowsNoteFilesTest : public ::testing::Test {
  protected:
    // Members are built before SetUp runs, so both folders exist when the old contents are
    // written.
    void SetUp() override { write_file(target, old_contents); }

    TemporaryDirectory directory;
    TemporaryDirectory settings;
    // The settings folder is declared before this member, so it is created before WindowsNoteFiles
    // receives its path.
    WindowsNoteFiles files{text_of(settings.path())};
    fs::path target = directory.path() / "notes.txt";
    // The length is given because the text holds a NUL: "old\r\nline" is 9 bytes, then \0, \xFF
    // and \xFE make 12, and without the count the string would stop at 9.
    const std::string old_contents{"old\r\nline\0\xFF\xFE", 12};
};

TEST_F(WindowsNoteFilesTest, ReadsEveryByteOfAFileWhateverItsName) {
    EXPECT_EQ(files.read(text_of(target)), old_contents);
    // A name outside the ANSI code page, saved and read back, and listed as it was given.
    const std::string accented = text_of(directory.path()) + "\\Übung µ ☃.txt";
    notes::careful_save(files, accented, "a\r\nb");
    EXPECT_EQ(files.read(accented), "a\r\nb");
    const auto entries = files.list(text_of(directory.path()));
    ASSERT_TRUE(entries.has_value());
    // Only the name's presence is checked, because this test sets no order on the listing.
    EXPECT_TRUE(std::any_of(entries->begin(), entries->end(),
                            [](const auto& entry) { return entry.name == "Übung µ ☃.txt"; }));
}

// Each refusal names the file and says why.
TEST_F(WindowsNoteFilesTest, RefusesMissingFilesFoldersAndDevicesWithTheirNames) {
    fs::create_directory(directory.path() / "folder.txt");
    struct Case {
        std::string path;
        std::string reason;
    };
    // "NUL" is the Windows null device: it opens but is not a regular file, so it is refused like
    // a folder.
    for (const Case& refused : {
             Case{text_of(directory.path() / "missing.txt"), "No such file"},
             Case{text_of(directory.path() / "folder.txt"), "Not a regular file"},
             Case{"NUL", "Not a regular file"},
         }) {
        try {
            files.read(refused.path);
            // This is reached only when read returns instead of throwing FileError.
            ADD_FAILURE() << refused.path << " was read";
        } catch (const FileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(refused.path), std::string::npos) << message;
            EXPECT_NE(message.find(refused.reason), std::string::npos) << message;
        }
    }
}

TEST_F(WindowsNoteFilesTest, InspectsHowTheUserStandsTowardsAFile) {
    EXPECT_EQ(files.inspect(text_of(directory.path() / "missing.txt")), std::nullopt);
    const auto standing = files.inspect(text_of(target));
    ASSERT_TRUE(standing.has_value());
    EXPECT_TRUE(standing->user_may_write);
    EXPECT_TRUE(standing->user_may_write_folder);
    EXPECT_FALSE(standing->has_other_links);
    // An empty folder without hard links lets the user write the file and the folder, and a new
    // file can take the owner.
    EXPECT_TRUE(standing->new_file_can_take_owner);
    // The probe of the folder leaves nothing behind.
    EXPECT_EQ(names_in(directory.path()), Strings{"notes.txt"});

    const fs::path other = directory.path() / "other.txt";
    // A second name for the same file data makes has_other_links true for the first name.
    ASSERT_TRUE(CreateHardLinkW(other.c_str(), target.c_str(), nullptr));
    EXPECT_TRUE(files.inspect(text_of(target))->has_other_links);
    fs::create_directory(directory.path() / "folder.txt");
    // A folder makes inspect throw, while a missing file only gives nullopt.
    EXPECT_THROW(files.inspect(text_of(directory.path() / "folder.txt")), FileError);
}

TEST_F(WindowsNoteFilesTest, ASaveReplacesTheFileInOneStepAndLeavesNothingBeside) {
    // This replaces every other attribute, so the file starts without the hidden flag that is
    // checked after the save.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_ARCHIVE);
    notes::careful_save(files, text_of(target), "new\r\ntext\r\n");
    EXPECT_EQ(contents_of(target), "new\r\ntext\r\n");
    EXPECT_EQ(names_in(directory.path()), Strings{"notes.txt"});
    // The hidden attribute of the file while it was written is gone.
    EXPECT_FALSE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN);

    const fs::path fresh = directory.path() / "fresh.txt";
    notes::careful_save(files, text_of(fresh), "x");
    EXPECT_EQ(contents_of(fresh), "x");
    EXPECT_FALSE(GetFileAttributesW(fresh.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(names_in(directory.path()), (Strings{"fresh.txt", "notes.txt"}));
}

TEST_F(WindowsNoteFilesTest, AFileWithAnotherNameIsWrittenInPlaceForEveryNameAndNoBackupStays) {
    const fs::path other = directory.path() / "other.txt";
    ASSERT_TRUE(CreateHardLinkW(other.c_str(), target.c_str(), nullptr));
    // With a hard link the file is written in place, so both names show the new text, and the
    // empty settings folder shows that no backup is left behind.
    notes::careful_save(files, text_of(target), "short");
    EXPECT_EQ(contents_of(target), "short");
    EXPECT_EQ(contents_of(other), "short");
    EXPECT_EQ(names_in(directory.path()), (Strings{"notes.txt", "other.txt"}));
    EXPECT_EQ(names_in(settings.path()), Strings{});
}

TEST_F(WindowsNoteFilesTest, AReadOnlyFileIsRefusedAndKeepsItsText) {
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
    // The read-only attribute alone makes user_may_write false, and the save that follows must
    // throw before changing any byte.
    EXPECT_FALSE(files.inspect(text_of(target))->user_may_write);
    EXPECT_THROW(notes::careful_save(files, text_of(target), "new"), FileError);
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(contents_of(target), old_contents);
    EXPECT_EQ(names_in(directory.path()), Strings{"notes.txt"});
}

TEST_F(WindowsNoteFilesTest, ABackupHoldsItsPiecesUnderItsNameOnlyWhenComplete) {
    const fs::path backup = settings.path() / "notes-1.vantile-backup";
    // The third piece starts with a NUL, so its length 3 is given, and the backup is 4 + 4 + 3 =
    // 11 bytes.
    const std::string_view pieces[] = {"old ", "text", std::string_view("\0\r\n", 3)};
    files.write_backup(text_of(backup), pieces);
    EXPECT_EQ(contents_of(backup), std::string("old text\0\r\n", 11));
    // Written again, it replaces the backup of the same name.
    const std::string_view again[] = {"newer"};
    files.write_backup(text_of(backup), again);
    EXPECT_EQ(contents_of(backup), "newer");
    EXPECT_EQ(names_in(settings.path()), Strings{"notes-1.vantile-backup"});
    // Into a folder that is not there, nothing is written.
    EXPECT_THROW(files.write_backup(text_of(settings.path() / "missing" / "b"), again), FileError);
}

TEST_F(WindowsNoteFilesTest, ListsAFolderAndSortsNamesLetterCaseAside) {
    fs::create_directory(directory.path() / "Folder");
    write_file(directory.path() / "b.txt", "");
    auto entries = files.list(text_of(directory.path()));
    ASSERT_TRUE(entries.has_value());
    // The names are sorted by bytes here because list sets no order, and "Folder" comes first
    // because 'F' sorts before 'b' and 'n'.
    std::sort(entries->begin(), entries->end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].name, "Folder");
    EXPECT_TRUE((*entries)[0].is_directory);
    EXPECT_EQ((*entries)[2].name, "notes.txt");
    EXPECT_FALSE((*entries)[2].is_directory);
    EXPECT_EQ(files.list(text_of(directory.path() / "missing")), std::nullopt);

    // sort_names puts letter case aside, so "C" comes after "b" and "Zeta" comes last, and "äpfel"
    // sorts with the a's before "b".
    Strings names{"b", "a", "C", "A", "Zeta", "äpfel"};
    files.sort_names(names);
    EXPECT_EQ(names, (Strings{"A", "a", "äpfel", "b", "C", "Zeta"}));
}

TEST_F(WindowsNoteFilesTest, TheVolumesAreTheDriveLetters) {
    const std::vector<notes::Volume> volumes = files.volumes();
    ASSERT_FALSE(volumes.empty());
    EXPECT_TRUE(std::any_of(volumes.begin(), volumes.end(),
                            [](const notes::Volume& volume) { return volume.root == "C:\\"; }));
    for (const notes::Volume& volume : volumes) {
        // Each root is a letter, a colon and a backslash, as in "C:\\".
        EXPECT_EQ(volume.root.size(), 3u) << volume.root;
        EXPECT_EQ(volume.root.substr(1), ":\\") << volume.root;
    }
    // The path of an ordinary existing file resolves to itself.
    EXPECT_EQ(files.resolve(text_of(target)), text_of(target));
}

}  // namespace
}  // namespace vantile::platform
