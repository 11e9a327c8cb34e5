/*
 * Checks the dialogs' directory, drive and file lists, and the paths the open and save dialogs
 * build from them, on an in-memory file system that uses drive letters and backslashes. The
 * fixture fills MemoryFiles with two drives, a current folder under C: and four files, and wires a
 * NotesModel to recording ports. Each test loads its lists or dialog from that state first, then
 * acts through clicks or typed names and checks the rows, the labels, the notes' text or the files
 * written.
 */
#include "notes/dialog_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/notes_model.h"
#include "notes/open_dialog_model.h"
#include "notes/save_dialog_model.h"
#include "platform/memory_ports.h"
#include "tests/notes/memory_files.h"
#include "tests/notes/recording_windows.h"

// The dialogs' lists and paths on a file system with drive letters and "\", in memory.
namespace vantile::notes {
namespace {

using Strings = std::vector<std::string>;

class DialogsOnDrives : public ::testing::Test {
  protected:
    DialogsOnDrives() {
        // The paths below use drive letters and "\", so the path style must be set to match them.
        files.style = kDrivePaths;
        // The second drive has an empty label, which drive_text shows as the bare root "D:\".
        files.drives = {{"C:\\", "System"}, {"D:\\", ""}};
        files.current = "C:\\Users\\ada";
        // In C:\Users\ada only a.txt ends in .txt; b.doc is left out and c.txt lies in sub, so the
        // file list holds a.txt alone.
        files.files = {{"C:\\Users\\ada\\a.txt", "x"},
                       {"C:\\Users\\ada\\b.doc", "x"},
                       {"C:\\Users\\ada\\sub\\c.txt", "x"},
                       {"D:\\d.txt", "x"}};
        program.lingua = "en";
    }

    shared::ProgramState program;
    platform::MemoryClipboard clipboard;
    platform::RecordingSound sound;
    platform::RecordingWindowPlacement placement;
    test_support::RecordingWindows windows;
    test_support::MemoryFiles files;
    // Members are built in declaration order, so notes must come after the ports it takes by
    // reference.
    NotesModel notes{program, clipboard, placement, windows};
};

TEST_F(DialogsOnDrives, ListTheDriveRootTheFoldersAndTheTextFiles) {
    DialogLists lists(files);
    // load fills every list; the rows run from the drive root down to the current folder, then to
    // its subfolders.
    lists.load(files.current);
    Strings paths;
    Strings shown;
    for (const DirectoryRow& row : lists.directory_rows()) {
        paths.push_back(row.path);
        shown.push_back(directory_text(row));
    }
    EXPECT_EQ(paths, (Strings{"C:\\", "C:\\Users", "C:\\Users\\ada", "C:\\Users\\ada\\sub"}));
    // Each row is indented two spaces per level: root 0, Users 1, ada 2, sub 3, and directory_row
    // is the current folder's row, 2.
    EXPECT_EQ(shown, (Strings{"C:\\", "  Users", "    ada", "      sub"}));
    EXPECT_EQ(lists.directory_row(), 2);
    EXPECT_EQ(lists.drive_row(), 0);
    EXPECT_EQ(drive_text(lists.drives()[0]), "C:\\ [System]");
    EXPECT_EQ(drive_text(lists.drives()[1]), "D:\\");
    EXPECT_EQ(lists.file_names(), Strings{"a.txt"});

    ASSERT_TRUE(lists.change_drive(1));
    EXPECT_EQ(lists.directory(), "D:\\");
    EXPECT_EQ(lists.directory_rows().size(), 1u);
    EXPECT_EQ(lists.file_names(), Strings{"d.txt"});
}

TEST_F(DialogsOnDrives, TheOpenDialogNamesTheFileWithBackslashes) {
    OpenDialogModel dialog(program, notes, files, sound, windows);
    dialog.load();
    // Row 0 is a.txt, and label1 shows its full path joined with "\".
    dialog.click_file1(0);
    EXPECT_EQ(dialog.label1(), "C:\\Users\\ada\\a.txt");
    dialog.click_carica();
    // The loaded file "x" becomes the line "x\n".
    EXPECT_EQ(notes.text(), "x\n");
}

TEST_F(DialogsOnDrives, TheSaveDialogWritesIntoTheFolderOrToAPathWithADrive) {
    notes.append_text("new");
    // A bare name is joined to the listed folder; a name that starts with a drive is taken as it
    // stands; both get ".txt".
    for (const auto& [typed, written] : {std::pair{"report", "C:\\Users\\ada\\report.txt"},
                                         std::pair{"D:\\elsewhere", "D:\\elsewhere.txt"}}) {
        SaveDialogModel dialog(program, notes, files, sound, windows);
        dialog.load();
        dialog.change_text1(typed);
        dialog.click_salva();
        EXPECT_TRUE(dialog.unloaded()) << typed;
        EXPECT_TRUE(files.files.contains(written)) << typed;
    }
    SaveDialogModel dialog(program, notes, files, sound, windows);
    dialog.load();
    dialog.click_file1(0);
    // After a file click the path is split: label1 keeps the folder with its trailing "\" and
    // text1 keeps the name.
    EXPECT_EQ(dialog.label1(), "C:\\Users\\ada\\");
    EXPECT_EQ(dialog.text1(), "a.txt");
}

}  // namespace
}  // namespace vantile::notes
