/*
 * Checks the open and save dialogs and the error window on a real temporary directory, using the
 * Qt disk port for sorting and a ScriptedFiles port that can fail named steps, alter inspected
 * files and list volumes. The fixture makes a fresh "docs" the listed directory, holding two text
 * files and a subdirectory, and its helpers load dialogs and find rows by name. Tests act through
 * clicks and typed names, then check the notes' text, the bytes on disk, the sounds played and
 * windows.shown. windows.shown records in order what reached the screen ("busy", "idle", window
 * names, messages and questions), so tests clear it before the step they check.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLocale>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "notes/error_window_model.h"
#include "notes/notes_model.h"
#include "notes/open_dialog_model.h"
#include "notes/save_dialog_model.h"
#include "notes/text_decoding.h"
#include "platform/memory_ports.h"
#include "platform/qt/qt_note_files.h"
#include "tests/notes/recording_windows.h"
#include "tests/notes/scripted_files.h"
#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;
using vantile::notes::ErrorWindowModel;
using vantile::notes::OpenDialogModel;
using vantile::notes::SaveDialogModel;
using vantile::test_support::contents_of;
using vantile::test_support::write_file;
using Strings = std::vector<std::string>;

// A program whose current directory is a fresh directory "docs" holding two text files and a
// subdirectory, with the notes window loaded.
class Dialogs : public ::testing::Test {
  protected:
    Dialogs() {
        // The fixture's language is Italian; tests that check other languages set lingua before
        // they build a dialog.
        program.lingua = "it";
        // The lists start from files.current; docs is created right after, before any dialog
        // loads.
        files.current = docs.string();
        fs::create_directory(docs);
        fs::create_directory(docs / "sub");
        // One CSV line with two fields, the second quoted around a comma; loading gives the lines
        // "word" and "quoted, text".
        write_file(docs / "fields.txt", "word, \"quoted, text\"\r\n");
        write_file(docs / "existing.txt", "old contents\n");
    }

    // Returns the index of name, or -1 when it is absent, which the hostile-file test asserts
    // against.
    int row_of(const std::vector<std::string>& names, const std::string& name) {
        const auto at = std::find(names.begin(), names.end(), name);
        return at == names.end() ? -1 : static_cast<int>(at - names.begin());
    }

    // load fills the lists, which the tests read straight after.
    OpenDialogModel open_dialog() {
        OpenDialogModel dialog(program, notes, files, sound, windows);
        dialog.load();
        return dialog;
    }
    SaveDialogModel save_dialog() {
        SaveDialogModel dialog(program, notes, files, sound, windows);
        dialog.load();
        return dialog;
    }
    // Loads a file of docs through the open dialog, as a click on it and on `carica`.
    bool load(const std::string& name) {
        OpenDialogModel dialog = open_dialog();
        dialog.click_file1(row_of(dialog.lists().file_names(), name));
        dialog.click_carica();
        // True when the dialog closed after the read.
        return dialog.unloaded();
    }

    // directory is declared before docs because docs is built from its path.
    vantile::test_support::TemporaryDirectory directory;
    fs::path docs = directory.path() / "docs";
    vantile::shared::ProgramState program;
    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingSound sound;
    vantile::platform::RecordingWindowPlacement placement;
    vantile::test_support::RecordingWindows windows;
    vantile::test_support::ScriptedFiles files;
    // notes is declared last since it takes the program and ports above it by reference.
    vantile::notes::NotesModel notes{program, clipboard, placement, windows};
};

TEST_F(Dialogs, ListsTheDirectoryItsAncestorsAndItsTextFiles) {
    // Dot-named entries are left out of both lists, folder.txt is listed as a folder and not as a
    // file, UPPER.TXT counts despite its case, and other.doc is not listed.
    fs::create_directory(docs / "Alpha");
    fs::create_directory(docs / ".hidden");
    fs::create_directory(docs / "folder.txt");
    write_file(docs / "UPPER.TXT", "");
    write_file(docs / "other.doc", "");
    write_file(docs / ".secret.txt", "");

    const OpenDialogModel dialog = open_dialog();
    const auto& lists = dialog.lists();
    EXPECT_EQ(lists.directory(), docs.string());
    EXPECT_EQ(lists.file_names(), (Strings{"existing.txt", "fields.txt", "UPPER.TXT"}));
    const auto& rows = lists.directory_rows();
    ASSERT_GE(rows.size(), 3u);
    // Rows start at "/" and run down the ancestors to docs; the rows after it are docs'
    // subfolders, one level deeper.
    EXPECT_EQ(rows.front().path, "/");
    EXPECT_EQ(rows[static_cast<std::size_t>(lists.directory_row())].path, docs.string());
    Strings below;
    for (std::size_t i = static_cast<std::size_t>(lists.directory_row()) + 1; i < rows.size();
         ++i) {
        below.push_back(rows[i].name);
        EXPECT_EQ(rows[i].depth, lists.directory_row() + 1);
    }
    // Alpha sorts before folder.txt and sub with letter case aside, and .hidden is missing.
    EXPECT_EQ(below, (Strings{"Alpha", "folder.txt", "sub"}));
    EXPECT_EQ(lists.drives().at(static_cast<std::size_t>(lists.drive_row())).root, "/");
}

// The lists' order is the locale's: an accented letter sorts with its base letter in German and
// after z in Swedish, where the bytes would put it after every ASCII name; letter case aside, with
// names that differ only in case in a fixed order.
TEST(DiskNames, SortAsTheLocaleSortsThem) {
    // The names mix accented first letters with names that differ only in case.
    const Strings names{"Zürich", "zebra", "Äpfel", "b.txt", "apfel", "B.txt"};
    const std::pair<QLocale, Strings> kCases[] = {
        {QLocale(QLocale::German, QLocale::Germany),
         {"apfel", "Äpfel", "B.txt", "b.txt", "zebra", "Zürich"}},
        {QLocale(QLocale::Swedish, QLocale::Sweden),
         {"apfel", "B.txt", "b.txt", "zebra", "Zürich", "Äpfel"}},
        {QLocale::c(), {"apfel", "B.txt", "b.txt", "zebra", "Zürich", "Äpfel"}},
    };
    for (const auto& [locale, sorted] : kCases) {
        SCOPED_TRACE(locale.name().toStdString());
        // The settings folder is empty; the order comes from the locale given.
        vantile::platform::QtNoteFiles disk(/*settings_folder=*/"", locale);
        Strings order = names;
        disk.sort_names(order);
        EXPECT_EQ(order, sorted);
    }
}

TEST_F(Dialogs, TheFileListFollowsTheDirectoryList) {
    write_file(docs / "sub" / "inner.txt", "");
    OpenDialogModel dialog = open_dialog();
    dialog.change_dir1(row_of(
        [&] {
            Strings names;
            for (const auto& row : dialog.lists().directory_rows()) names.push_back(row.name);
            return names;
        }(),
        "sub"));
    EXPECT_EQ(dialog.lists().directory(), (docs / "sub").string());
    EXPECT_EQ(dialog.lists().file_names(), Strings{"inner.txt"});
    // Row 0 is the root, so the lists move to "/".
    dialog.change_dir1(0);
    EXPECT_EQ(dialog.lists().directory(), "/");
}

TEST_F(Dialogs, LoadingAddsEachFieldAsALineAfterTheText) {
    // The note starts as "kept\n", and the load appends to it.
    notes.change_note("kept\n", {});
    OpenDialogModel dialog = open_dialog();
    dialog.click_file1(row_of(dialog.lists().file_names(), "fields.txt"));
    EXPECT_EQ(dialog.label1(), (docs / "fields.txt").string());
    dialog.click_carica();
    EXPECT_TRUE(dialog.unloaded());
    // The earlier text stays, and each field becomes a line with its quotes removed.
    EXPECT_EQ(notes.text(), "kept\nword\nquoted, text\n");
    // The caret goes after the fields; the busy cursor stays until the window shows them.
    EXPECT_EQ(notes.selection(), (vantile::notes::Selection{notes.text().size(), 0}));
    // The dialog left the screen once the file was read, before the notes took the text in.
    EXPECT_EQ(windows.shown, (Strings{"busy", "Form7 done"}));
    // text_shown ends the busy cursor once: the first call adds "idle", the second adds nothing.
    notes.text_shown();
    EXPECT_EQ(windows.shown, (Strings{"busy", "Form7 done", "idle"}));
    notes.text_shown();
    EXPECT_EQ(windows.shown, (Strings{"busy", "Form7 done", "idle"}));
}

TEST_F(Dialogs, LoadingTwiceAddsTheFieldsTwice) {
    // Each load appends the fields again instead of replacing the text.
    EXPECT_TRUE(load("fields.txt"));
    EXPECT_TRUE(load("fields.txt"));
    EXPECT_EQ(notes.text(), "word\nquoted, text\nword\nquoted, text\n");
}

TEST_F(Dialogs, DoubleClickOnAFileRunsTheMainCommand) {
    OpenDialogModel open = open_dialog();
    open.dblclick_file1(row_of(open.lists().file_names(), "fields.txt"));
    EXPECT_TRUE(open.unloaded());
    EXPECT_EQ(notes.text(), "word\nquoted, text\n");

    SaveDialogModel save = save_dialog();
    // A yes to the overwrite question lets the save go ahead.
    windows.answer = true;
    save.dblclick_file1(row_of(save.lists().file_names(), "existing.txt"));
    EXPECT_TRUE(save.unloaded());
    // The save writes the text followed by one newline, so the text's own final "\n" is doubled.
    EXPECT_EQ(contents_of(docs / "existing.txt"), "word\nquoted, text\n\n");
}

TEST_F(Dialogs, CaricaBeforeAnyFileClickShowsTheErrorWindow) {
    OpenDialogModel dialog = open_dialog();
    // With no file chosen, carica goes busy, then idle, then shows Form10; the dialog stays open
    // and the notes stay empty.
    dialog.click_carica();
    EXPECT_FALSE(dialog.unloaded());
    EXPECT_EQ(windows.shown, (Strings{"busy", "idle", "Form10"}));
    EXPECT_EQ(notes.text(), "");
}

TEST_F(Dialogs, HostileFilesLoadOrShowTheErrorWindow) {
    struct Case {
        // make creates the entry at the path, loads says whether the open works, and text is the
        // expected notes, with empty meaning unchecked.
        const char* name;
        void (*make)(const fs::path&);
        bool loads;
        std::string text;
    };
    const Case kCases[] = {
        {"nul.txt", [](const fs::path& p) { write_file(p, std::string("a\0b", 3)); }, true,
         std::string("a\0b\n", 4)},
        {"latin1.txt", [](const fs::path& p) { write_file(p, "caf\xE9,\x80"); }, true,
         "caf\xC3\xA9\n\xE2\x82\xAC\n"},
        {"binary.txt",
         [](const fs::path& p) {
             std::string bytes;
             // 4096 bytes following a fixed pattern; only the load's success and the result's
             // UTF-8 validity are checked.
             for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 7919) % 256));
             write_file(p, bytes);
         },
         true, ""},
        {"empty.txt", [](const fs::path& p) { write_file(p, ""); }, true, ""},
        {"fifo.txt", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, false, ""},
        {"device.txt", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false, ""},
        {"loop.txt", [](const fs::path& p) { fs::create_symlink(p, p); }, false, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.make(docs / c.name);
        // Each case starts from empty notes and a cleared record, so the checks see this load
        // alone.
        notes.change_note("", {});
        windows.shown.clear();
        OpenDialogModel dialog = open_dialog();
        const int row = row_of(dialog.lists().file_names(), c.name);
        ASSERT_GE(row, 0);
        dialog.click_file1(row);
        dialog.click_carica();
        EXPECT_EQ(dialog.unloaded(), c.loads);
        // After text_shown, a load that worked ends with "idle" and a refused one ends with
        // Form10.
        notes.text_shown();
        EXPECT_EQ(windows.shown.back(), c.loads ? "idle" : "Form10");
        if (c.loads) {
            // The binary and empty cases have no expected text; for them only the UTF-8 check
            // applies.
            if (!c.text.empty()) {
                EXPECT_EQ(notes.text(), c.text);
            }
            EXPECT_TRUE(vantile::notes::is_valid_utf8(notes.text()));
        }
    }
}

TEST_F(Dialogs, AFileThatBecameADirectoryOrCannotBeReadShowsTheErrorWindow) {
    OpenDialogModel dialog = open_dialog();
    dialog.click_file1(row_of(dialog.lists().file_names(), "fields.txt"));
    // The clicked file turns into a folder of the same name before carica runs.
    fs::remove(docs / "fields.txt");
    fs::create_directory(docs / "fields.txt");
    dialog.click_carica();
    EXPECT_FALSE(dialog.unloaded());
    EXPECT_EQ(windows.shown.back(), "Form10");

    // Permission bits do not stop root, so the refused read is injected.
    fs::remove(docs / "fields.txt");
    write_file(docs / "fields.txt", "x");
    // The read step now fails; the same dialog, still open, is tried again.
    files.failing = {"read"};
    dialog.click_carica();
    EXPECT_FALSE(dialog.unloaded());
    EXPECT_EQ(windows.shown.back(), "Form10");
    EXPECT_EQ(notes.text(), "");
}

TEST_F(Dialogs, SavingAReportAfterClickingAFileWritesItThere) {
    notes.change_note("first line\nsecond", {});
    SaveDialogModel dialog = save_dialog();
    dialog.click_file1(row_of(dialog.lists().file_names(), "fields.txt"));
    // A file click puts its name in text1 and its folder, with a trailing "/", in label1; the
    // typed "report" then goes into that folder with ".txt" added.
    EXPECT_EQ(dialog.text1(), "fields.txt");
    EXPECT_EQ(dialog.label1(), docs.string() + "/");
    dialog.change_text1("report");
    dialog.click_salva();
    EXPECT_TRUE(dialog.unloaded());
    EXPECT_EQ(contents_of(docs / "report.txt"), "first line\nsecond\n");
    // report.txt is new, so no question is asked and the screen shows only busy, then idle.
    EXPECT_EQ(windows.shown, (Strings{"busy", "idle"}));
}

TEST_F(Dialogs, ANameEndingInUpperCaseTxtGetsDotTxtAppended) {
    SaveDialogModel dialog = save_dialog();
    // Row 0 is existing.txt, whose folder then takes the typed name.
    dialog.click_file1(0);
    dialog.change_text1("REPORT.TXT");
    dialog.click_salva();
    // Only a lowercase ".txt" counts as the suffix, so "REPORT.TXT" gets ".txt" appended.
    EXPECT_TRUE(fs::exists(docs / "REPORT.TXT.txt"));
    EXPECT_FALSE(fs::exists(docs / "REPORT.TXT"));
}

// Before any file is clicked, a typed name goes into the folder the lists show, also after the
// user opened another folder there; Label1 stays empty.
TEST_F(Dialogs, ANameTypedBeforeAnyFileClickGoesIntoTheListedFolder) {
    SaveDialogModel dialog = save_dialog();
    const auto row_named = [&](const std::string& name) {
        Strings names;
        for (const auto& row : dialog.lists().directory_rows()) names.push_back(row.name);
        return row_of(names, name);
    };
    dialog.change_dir1(row_named("sub"));
    dialog.change_text1("nota1");
    dialog.click_salva();
    EXPECT_TRUE(dialog.unloaded());
    EXPECT_EQ(dialog.label1(), "");
    // The notes are empty, so the file holds just the added newline.
    EXPECT_EQ(contents_of(docs / "sub" / "nota1.txt"), "\n");
    EXPECT_FALSE(fs::exists(docs / "nota1.txt"));
}

// A name with a folder part typed before any file click is taken as it is, in the program's
// current directory.
TEST_F(Dialogs, ANameWithAFolderPartBeforeAnyFileClickStartsFromTheCurrentDirectory) {
    fs::create_directory(docs / "sub" / "deeper");
    const fs::path before = fs::current_path();
    // The process's working directory moves to sub and is put back before the check, so later
    // tests run where they began.
    fs::current_path(docs / "sub");
    SaveDialogModel dialog = save_dialog();
    dialog.change_text1("deeper/plain");
    dialog.click_salva();
    fs::current_path(before);
    // The folder part is resolved from the working directory, not from the listed docs.
    EXPECT_EQ(contents_of(docs / "sub" / "deeper" / "plain.txt"), "\n");
}

TEST_F(Dialogs, SavingOverAFileAsksFirstAndNoKeepsIt) {
    // The question and its buttons in the program's language; another code asks in Italian.
    const std::pair<const char*, const char*> kQuestions[] = {
        {"it", "Il file esiste.\r\nVuoi sovrascriverlo? [&Sì|&No]"},
        {"en", "The file exists.\r\n Will yoy overwrite it? [&Yes|&No]"},
        {"de", "Der file existiert.\r\nWill du überschreiben ihn? [&Ja|&Nein]"},
        {"fr", "Il file esiste.\r\nVuoi sovrascriverlo? [&Sì|&No]"},
    };
    notes.change_note("new", {});
    for (const auto& [language, question] : kQuestions) {
        SCOPED_TRACE(language);
        program.lingua = language;
        windows.shown.clear();
        SaveDialogModel dialog = save_dialog();
        dialog.click_file1(row_of(dialog.lists().file_names(), "existing.txt"));
        dialog.click_salva();
        EXPECT_FALSE(dialog.unloaded());
        // With the default no, the question is all that was shown, the dialog stays open and the
        // file keeps its text.
        EXPECT_EQ(windows.shown, Strings{std::string("question: ") + question});
        EXPECT_EQ(contents_of(docs / "existing.txt"), "old contents\n");
    }
    windows.answer = true;
    SaveDialogModel dialog = save_dialog();
    dialog.click_file1(row_of(dialog.lists().file_names(), "existing.txt"));
    dialog.click_salva();
    EXPECT_TRUE(dialog.unloaded());
    EXPECT_EQ(contents_of(docs / "existing.txt"), "new\n");
}

TEST_F(Dialogs, AFailedSaveKeepsTheOldFileAndTheDialogOpen) {
    // The long text is 100000 bytes; each save then fails at one of two steps.
    notes.change_note(std::string(100000, 'n'), {});
    windows.answer = true;
    for (const char* step : {"write_temporary", "replace"}) {
        SCOPED_TRACE(step);
        files.failing = {step};
        windows.shown.clear();
        SaveDialogModel dialog = save_dialog();
        dialog.click_file1(row_of(dialog.lists().file_names(), "existing.txt"));
        dialog.click_salva();
        EXPECT_FALSE(dialog.unloaded());
        EXPECT_EQ(windows.shown.back(), "Form10");
        EXPECT_EQ(contents_of(docs / "existing.txt"), "old contents\n");
        // After the failure the lists are unchanged and docs still holds three entries (sub and
        // the two files), so nothing is left behind.
        EXPECT_EQ(dialog.lists().file_names(), (Strings{"existing.txt", "fields.txt"}));
        EXPECT_EQ(std::distance(fs::directory_iterator(docs), fs::directory_iterator()), 3);
    }
}

TEST_F(Dialogs, LoadingLeavesUnsavedTextAndOnlyASaveThatWorkedClearsIt) {
    EXPECT_TRUE(load("fields.txt"));
    EXPECT_TRUE(notes.unsaved());
    // A save whose temporary write fails keeps the text unsaved; the save after it, with no
    // failures, clears the flag.
    files.failing = {"write_temporary"};
    SaveDialogModel failing = save_dialog();
    failing.click_file1(row_of(failing.lists().file_names(), "fields.txt"));
    failing.change_text1("report");
    failing.click_salva();
    EXPECT_FALSE(failing.unloaded());
    EXPECT_TRUE(notes.unsaved());
    files.failing = {};
    SaveDialogModel working = save_dialog();
    working.click_file1(row_of(working.lists().file_names(), "fields.txt"));
    working.change_text1("report");
    working.click_salva();
    EXPECT_TRUE(working.unloaded());
    EXPECT_FALSE(notes.unsaved());
}

TEST_F(Dialogs, SaveInTheQuestionBeforeDiscardingWritesTheNotesThenLetsThemGo) {
    notes.change_note("keep me", {});
    // Answering save to the discard question runs windows.user, which saves through the dialog
    // into kept.txt; close then returns true and the text is cleared.
    windows.discard_answer = vantile::notes::DiscardAnswer::save;
    windows.user = [this] {
        SaveDialogModel dialog = save_dialog();
        dialog.click_file1(row_of(dialog.lists().file_names(), "fields.txt"));
        dialog.change_text1("kept");
        dialog.click_salva();
    };
    EXPECT_TRUE(notes.close());
    EXPECT_EQ(contents_of(docs / "kept.txt"), "keep me\n");
    EXPECT_EQ(notes.text(), "");
}

TEST_F(Dialogs, ANameThatNamesNoFileShowsTheErrorWindowAndWritesNothing) {
    const fs::path before = fs::current_path();
    fs::current_path(docs / "sub");
    for (const bool file_clicked : {false, true}) {
        // Three names with no file part: empty, a relative folder, and docs' absolute path; each
        // shows idle, then Form10, with no busy.
        for (const std::string& typed : {std::string(), std::string("sub/"), docs.string() + "/"}) {
            SCOPED_TRACE((file_clicked ? "after a click: \"" : "\"") + typed + "\"");
            windows.shown.clear();
            SaveDialogModel dialog = save_dialog();
            if (file_clicked) dialog.click_file1(0);
            dialog.change_text1(typed);
            dialog.click_salva();
            EXPECT_FALSE(dialog.unloaded());
            EXPECT_EQ(windows.shown, (Strings{"idle", "Form10"}));
        }
    }
    fs::current_path(before);
    // No file named just ".txt" comes from the empty names.
    EXPECT_FALSE(fs::exists(docs / ".txt"));
    EXPECT_FALSE(fs::exists(docs / "sub" / ".txt"));
}

TEST_F(Dialogs, AFileTheUserMayNotWriteIsRefusedWithTheErrorWindow) {
    // existing.txt is reported as not writable for the user, so even a yes to the overwrite
    // question ends in Form10.
    files.adjust_inspection = [](vantile::notes::ExistingFile& file) {
        file.user_may_write = false;
    };
    windows.answer = true;
    notes.change_note("new", {});
    SaveDialogModel dialog = save_dialog();
    dialog.click_file1(row_of(dialog.lists().file_names(), "existing.txt"));
    dialog.click_salva();
    EXPECT_FALSE(dialog.unloaded());
    EXPECT_EQ(windows.shown.back(), "Form10");
    EXPECT_EQ(contents_of(docs / "existing.txt"), "old contents\n");
}

TEST_F(Dialogs, SavingOverAHardLinkedFileShowsTheNewTextUnderBothNames) {
    // A second name for existing.txt; the save writes in place, so both names show the new text
    // and the link count stays 2.
    fs::create_hard_link(docs / "existing.txt", docs / "sub" / "same.txt");
    windows.answer = true;
    notes.change_note("new", {});
    SaveDialogModel dialog = save_dialog();
    dialog.click_file1(row_of(dialog.lists().file_names(), "existing.txt"));
    dialog.click_salva();
    EXPECT_TRUE(dialog.unloaded());
    EXPECT_EQ(contents_of(docs / "existing.txt"), "new\n");
    EXPECT_EQ(contents_of(docs / "sub" / "same.txt"), "new\n");
    EXPECT_EQ(fs::hard_link_count(docs / "existing.txt"), 2u);
}

TEST_F(Dialogs, SavingOverADirectoryNamedLikeTheFileShowsTheErrorWindow) {
    fs::create_directory(docs / "folder.txt");
    windows.answer = true;
    SaveDialogModel dialog = save_dialog();
    // "docs/folder" gets ".txt" and names the folder.txt directory, which stays a directory.
    dialog.change_text1((docs / "folder").string());
    dialog.click_salva();
    EXPECT_FALSE(dialog.unloaded());
    EXPECT_EQ(windows.shown.back(), "Form10");
    EXPECT_TRUE(fs::is_directory(docs / "folder.txt"));
}

TEST_F(Dialogs, AnUnreadableDriveGivesTheDriveMessageOfTheLanguage) {
    // Two volumes: "/" with no label, and a floppy path under the temporary directory that does
    // not exist, labelled "A".
    files.volume_list = {{{"/", ""}, {(directory.path() / "floppy").string(), "A"}}};
    const std::pair<const char*, Strings> kCases[] = {
        {"it", {"message: Inserire dischetto nel floppy"}},
        {"en", {"message: Put a diskette into floppy"}},
        {"de", {"message: Put a diskette into floppy"}},
        {"xx", {}},
    };
    for (const auto& [language, shown] : kCases) {
        SCOPED_TRACE(language);
        program.lingua = language;
        windows.shown.clear();
        OpenDialogModel dialog = open_dialog();
        dialog.change_drive1(1);
        EXPECT_EQ(windows.shown, shown);
        EXPECT_EQ(dialog.lists().directory(), docs.string());
        // After the refused drive the lists stay on docs, and the drive row goes back to the
        // root's.
        EXPECT_EQ(dialog.lists().drive_row(), 0) << "the drive list shows a drive not listed";
        dialog.change_drive1(0);
        EXPECT_EQ(dialog.lists().directory(), "/");
    }
}

TEST_F(Dialogs, TheDriveListShowsTheDriveOfTheDirectoryListed) {
    const std::string stick = (docs / "sub").string();
    // The STICK volume's root is docs/sub, so the drive row follows the listed directory's volume.
    files.volume_list = {
        {{"/", ""}, {stick, "STICK"}, {(directory.path() / "floppy").string(), "A"}}};
    OpenDialogModel dialog = open_dialog();
    const auto row_named = [&](const std::string& name) {
        for (std::size_t i = 0; i < dialog.lists().directory_rows().size(); ++i) {
            if (dialog.lists().directory_rows()[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_EQ(dialog.lists().drive_row(), 0);
    dialog.change_dir1(row_named("sub"));
    EXPECT_EQ(dialog.lists().directory(), stick);
    EXPECT_EQ(dialog.lists().drive_row(), 1);
    // The floppy cannot be read, so the lists stay on stick with its drive row.
    dialog.change_drive1(2);
    EXPECT_EQ(dialog.lists().directory(), stick);
    EXPECT_EQ(dialog.lists().drive_row(), 1);
    // The docs row is an ancestor of sub, and docs lies on the "/" volume.
    dialog.change_dir1(row_named("docs"));
    EXPECT_EQ(dialog.lists().drive_row(), 0);
}

TEST_F(Dialogs, AFolderThatCannotBeOpenedSaysSoInTheLanguageAndNamesIt) {
    const std::pair<const char*, const char*> kCases[] = {
        {"it", "Impossibile aprire la cartella"},
        {"en", "Cannot open the folder"},
        {"de", "Der Ordner kann nicht geöffnet werden"},
        {"xx", "Impossibile aprire la cartella"},
    };
    const fs::path gone = docs / "gone";
    for (const auto& [language, text] : kCases) {
        SCOPED_TRACE(language);
        program.lingua = language;
        // gone is made again in each round, listed, then removed before it is chosen.
        fs::create_directory(gone);
        OpenDialogModel dialog = open_dialog();
        int row = -1;
        for (std::size_t i = 0; i < dialog.lists().directory_rows().size(); ++i) {
            if (dialog.lists().directory_rows()[i].name == "gone") row = static_cast<int>(i);
        }
        ASSERT_GE(row, 0);
        // Permission bits do not stop root from listing a folder; one that vanished stops anyone.
        fs::remove(gone);
        windows.shown.clear();
        dialog.change_dir1(row);
        // The message joins the language's text, "\r\n" and the folder's path; the lists stay on
        // docs.
        EXPECT_EQ(windows.shown, Strings{"message: " + std::string(text) + "\r\n" + gone.string()});
        EXPECT_EQ(dialog.lists().directory(), docs.string());
        EXPECT_EQ(dialog.lists().file_names(), (Strings{"existing.txt", "fields.txt"}));
    }
}

TEST_F(Dialogs, TakeTheTextsOfTheLanguage) {
    struct Case {
        const char* language;
        Strings open;  // caption, carica, annulla
        Strings save;  // caption, salva, annulla
    };
    // German takes the English texts; "xx" takes Italian except for the open caption, "Apre".
    const Case kCases[] = {
        {"it", {"Carica", "CARICA", "ANNULLA"}, {"Salva", "SALVA", "ANNULLA"}},
        {"en", {"Load", "LOAD", "CANCEL"}, {"Save", "SAVE", "CANCEL"}},
        {"de", {"Load", "LOAD", "CANCEL"}, {"Save", "SAVE", "CANCEL"}},
        {"xx", {"Apre", "CARICA", "ANNULLA"}, {"Salva", "SALVA", "ANNULLA"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        program.lingua = c.language;
        const OpenDialogModel open = open_dialog();
        EXPECT_EQ((Strings{open.caption(), open.carica_text(), open.annulla_text()}), c.open);
        const SaveDialogModel save = save_dialog();
        EXPECT_EQ((Strings{save.caption(), save.salva_text(), save.annulla_text()}), c.save);
    }
}

TEST_F(Dialogs, ButtonsClickInEverySoundModeButTheSilentOne) {
    for (const std::int16_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        program.suono_modo = mode;
        sound.played.clear();
        open_dialog().click_annulla();
        save_dialog().click_annulla();
        open_dialog().click_carica();
        SaveDialogModel save = save_dialog();
        save.click_file1(0);
        save.change_text1("sounds");
        save.click_salva();
        // Four buttons are pressed in each mode: mode 1 plays tasto.wav and mode 2 a beep for each
        // of them, and mode 0 plays nothing.
        const Strings expected = mode == 1   ? Strings(4, "tasto.wav")
                                 : mode == 2 ? Strings(4, "beep")
                                             : Strings{};
        EXPECT_EQ(sound.played, expected);
    }
}

TEST(ErrorWindow, PlaysItsSoundSynchronouslyInEveryModeAndClicksOnlyInModeOne) {
    for (const std::int16_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        vantile::shared::ProgramState program;
        program.suono_modo = mode;
        vantile::platform::RecordingSound sound;
        ErrorWindowModel window(program, sound);
        window.load();
        // load plays ahi.wav synchronously in each mode, and click_ok adds tasto.wav only in mode
        // 1.
        EXPECT_EQ(sound.played, Strings{"ahi.wav sync"});
        window.click_ok();
        EXPECT_TRUE(window.unloaded());
        EXPECT_EQ(sound.played,
                  mode == 1 ? (Strings{"ahi.wav sync", "tasto.wav"}) : Strings{"ahi.wav sync"});
        EXPECT_EQ(window.text(), "Impossibile aprire il File !");
        EXPECT_EQ(window.caption(), "Errore");
    }
}

}  // namespace
