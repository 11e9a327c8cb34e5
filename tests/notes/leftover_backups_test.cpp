#include "notes/leftover_backups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "notes/backup_record.h"
#include "notes/careful_save.h"
#include "notes/notes_model.h"
#include "notes/open_dialog_model.h"
#include "notes/save_backup.h"
#include "notes/save_dialog_model.h"
#include "platform/memory_ports.h"
#include "tests/notes/memory_files.h"
#include "tests/notes/recording_windows.h"

namespace {

using vantile::notes::backup_frame;
using vantile::notes::backup_places;
using vantile::notes::BackupPlace;
using vantile::notes::careful_save;
using vantile::notes::FileError;
using vantile::notes::kPosixPaths;
using vantile::notes::read_backup;
using Strings = std::vector<std::string>;

// The whole text of a backup of `old_bytes` of the file `target`.
std::string backup_of(const std::string& target, const std::string& old_bytes) {
    const auto frame = backup_frame(target, old_bytes);
    return frame.header + old_bytes + frame.trailer;
}

TEST(BackupRecord, AWholeBackupGivesBackItsFileAndBytesAndNothingElseDoes) {
    const std::string old_bytes("old\r\nline\0\xFF", 11);
    const std::string whole = backup_of("/docs/notes.txt", old_bytes);
    const auto read = read_backup(whole);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->target, "/docs/notes.txt");
    EXPECT_EQ(read->old_bytes, old_bytes);
    ASSERT_TRUE(read_backup(backup_of("/docs/empty.txt", "")).has_value());

    std::string zeroed = whole;
    zeroed[zeroed.size() / 2] = '\0';
    const std::string damaged[] = {
        "",
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 1),
        whole + "x",
        zeroed,
        "vantile backup\n15 0\n/docs/notes.txt\n\n0000000000000000 end\n",
    };
    for (const std::string& backup : damaged) {
        SCOPED_TRACE(backup.size());
        EXPECT_FALSE(read_backup(backup).has_value());
    }
}

TEST(BackupRecord, TheBackupLiesHiddenBesideItsFileOrUnderADigestOfItsPathInTheSettings) {
    const std::vector<BackupPlace> places =
        backup_places(kPosixPaths, "/home/u/.config/vantile", "/d/a.txt");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].backup, "/d/.a.txt.vantile-backup");
    ASSERT_TRUE(places[0].pointer.has_value());
    EXPECT_TRUE(places[0].pointer->starts_with("/home/u/.config/vantile/notes-"));
    EXPECT_TRUE(places[0].pointer->ends_with(".vantile-pointer"));
    EXPECT_EQ(places[1].backup,
              places[0].pointer->substr(0, places[0].pointer->rfind('.')) + ".vantile-backup");
    EXPECT_FALSE(places[1].pointer.has_value());
    EXPECT_NE(backup_places(kPosixPaths, "/s", "/d/b.txt")[1].backup,
              backup_places(kPosixPaths, "/s", "/d/a.txt")[1].backup);
}

// The notes window with its dialogs on an in-memory disk. The notes file /docs/notes.txt has
// another hard link, so a save writes it in place.
class LeftoverBackups : public ::testing::Test {
  public:
    // The occasions for the offer.
    void load() {
        vantile::notes::OpenDialogModel dialog(program, notes, files, sound, windows);
        dialog.load();
        dialog.click_file1(0);
        dialog.click_carica();
    }
    void save() {
        vantile::notes::SaveDialogModel dialog(program, notes, files, sound, windows);
        dialog.load();
        dialog.click_file1(0);
        dialog.click_salva();
    }
    void start() { vantile::notes::offer_leftover_backups(files, windows, program); }

  protected:
    LeftoverBackups() {
        program.lingua = "en";
        files.files[target] = torn;
        files.hard_linked.insert(target);
    }

    // A backup of the old text left by a save cut off half-way: beside the file with its note, or
    // in the settings folder.
    enum class Place { beside, settings };
    void leave_backup(Place place, const std::string& file = "/docs/notes.txt") {
        const BackupPlace at =
            backup_places(kPosixPaths, files.settings, file)[place == Place::beside ? 0 : 1];
        files.files[at.backup] = backup_of(file, old_text);
        if (at.pointer) files.files[*at.pointer] = backup_of(file, "");
    }
    // The backups and notes about them, wherever they lie.
    Strings leftovers() const {
        Strings names;
        for (const auto& [path, contents] : files.files) {
            if (path.find(".vantile-") != std::string::npos) names.push_back(path);
        }
        return names;
    }
    Strings questions() const {
        Strings asked;
        for (const std::string& shown : windows.shown) {
            if (shown.starts_with("question: ")) asked.push_back(shown);
        }
        return asked;
    }
    const std::string target = "/docs/notes.txt";
    const std::string old_text = "old text\n";
    const std::string torn = "new tt\n";  // the new text's start over the old text's end
    vantile::shared::ProgramState program;
    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingSound sound;
    vantile::platform::RecordingWindowPlacement placement;
    vantile::test_support::RecordingWindows windows;
    vantile::test_support::MemoryFiles files;
    vantile::notes::NotesModel notes{program, clipboard, placement, windows};
};

// When the offer comes, and how the user answers it.
struct Offer {
    const char* name;
    void (LeftoverBackups::*occasion)();
    bool put_back;
};

void PrintTo(const Offer& offer, std::ostream* os) {
    *os << offer.name;
}

class OfferingALeftoverBackup : public LeftoverBackups,
                                public ::testing::WithParamInterface<Offer> {};

// At the next load or save of the file and at the next start, a leftover backup is offered; yes
// puts the old text back, no keeps the file as it is, and either way the backup and its note go.
// (The save then asks whether to overwrite the file; no keeps it as the offer left it.)
TEST_P(OfferingALeftoverBackup, YesPutsTheOldTextBackNoKeepsTheFileAndBothRemoveTheBackup) {
    const Offer& offer = GetParam();
    for (const Place place : {Place::beside, Place::settings}) {
        SCOPED_TRACE(place == Place::beside ? "beside" : "in the settings folder");
        files.files[target] = torn;
        leave_backup(place);
        windows.shown.clear();
        windows.answers = {offer.put_back, false};
        (this->*offer.occasion)();

        ASSERT_FALSE(questions().empty());
        EXPECT_EQ(questions().front(),
                  "question: A save of this file was cut off:\r\n/docs/notes.txt\r\nPut back the "
                  "text the file had before? [&Yes|&No]");
        EXPECT_EQ(files.files[target], offer.put_back ? old_text : torn);
        EXPECT_EQ(leftovers(), Strings{});
    }
}

INSTANTIATE_TEST_SUITE_P(AtEveryOccasion, OfferingALeftoverBackup,
                         ::testing::Values(Offer{"AtLoadYes", &LeftoverBackups::load, true},
                                           Offer{"AtLoadNo", &LeftoverBackups::load, false},
                                           Offer{"AtSaveYes", &LeftoverBackups::save, true},
                                           Offer{"AtSaveNo", &LeftoverBackups::save, false},
                                           Offer{"AtStartYes", &LeftoverBackups::start, true},
                                           Offer{"AtStartNo", &LeftoverBackups::start, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeftoverBackups, TheOfferIsInTheProgramsLanguageAndItalianForAnotherCode) {
    const std::pair<const char*, const char*> kCases[] = {
        {"it",
         "Il salvataggio di questo file si è interrotto:\r\n/docs/notes.txt\r\nRipristinare il "
         "testo che il file aveva prima? [&Sì|&No]"},
        {"de",
         "Das Speichern dieser Datei wurde abgebrochen:\r\n/docs/notes.txt\r\nDen Text "
         "wiederherstellen, den die Datei vorher hatte? [&Ja|&Nein]"},
        {"xx",
         "Il salvataggio di questo file si è interrotto:\r\n/docs/notes.txt\r\nRipristinare il "
         "testo che il file aveva prima? [&Sì|&No]"},
    };
    for (const auto& [code, question] : kCases) {
        SCOPED_TRACE(code);
        program.lingua = code;
        leave_backup(Place::beside);
        windows.shown.clear();
        load();
        EXPECT_EQ(questions(), Strings{std::string("question: ") + question});
    }
}

// A load after the answer: the notes get the file's text as the answer left it.
TEST_F(LeftoverBackups, TheLoadReadsTheFileAfterTheAnswer) {
    leave_backup(Place::beside);
    windows.answer = true;
    load();
    EXPECT_EQ(notes.text(), old_text);
}

// The start offers every backup the settings folder knows of: those in it, and those beside
// their files that a note in it points to.
TEST_F(LeftoverBackups, TheStartOffersTheBackupsInTheSettingsFolderAndThoseItsNotesPointTo) {
    const std::string second = "/locked/b.txt";
    files.files[second] = torn;
    leave_backup(Place::beside);
    leave_backup(Place::settings, second);
    windows.answer = true;
    start();
    EXPECT_EQ(questions().size(), 2u);
    EXPECT_EQ(files.files[target], old_text);
    EXPECT_EQ(files.files[second], old_text);
    EXPECT_EQ(leftovers(), Strings{});
}

// A backup whose own writing was cut off was made before its file was touched: it is never
// offered, and goes; so does a note without its backup.
TEST_F(LeftoverBackups, AnIncompleteBackupIsRemovedWithoutAQuestionAndTheFileStaysAsItIs) {
    const BackupPlace beside = backup_places(kPosixPaths, files.settings, target)[0];
    const std::string whole = backup_of(target, old_text);
    for (void (LeftoverBackups::*occasion)() : {&LeftoverBackups::load, &LeftoverBackups::start}) {
        for (const std::string& cut : {whole.substr(0, whole.size() - 1), std::string()}) {
            SCOPED_TRACE(cut.size());
            files.files[*beside.pointer] = backup_of(target, "");
            if (!cut.empty()) files.files[beside.backup] = cut;
            windows.shown.clear();
            (this->*occasion)();
            EXPECT_EQ(questions(), Strings{});
            EXPECT_EQ(files.files[target], torn);
            EXPECT_EQ(leftovers(), Strings{});
        }
    }
}

// A backup beside its file belongs to it by its name, also when the folder was moved since; in
// the settings folder, where names are digests, only one that names the file is offered.
TEST_F(LeftoverBackups, ABackupBesideItsFileIsOfferedAfterAMoveOneInTheSettingsMustNameTheFile) {
    const std::vector<BackupPlace> places = backup_places(kPosixPaths, files.settings, target);
    files.files[places[0].backup] = backup_of("/before/the/move/notes.txt", old_text);
    windows.answer = true;
    load();
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_EQ(files.files[target], old_text);
    EXPECT_EQ(leftovers(), Strings{});

    files.files[target] = torn;
    files.files[places[1].backup] = backup_of("/elsewhere/notes.txt", old_text);
    windows.shown.clear();
    load();
    EXPECT_EQ(questions(), Strings{});
    EXPECT_EQ(files.files[target], torn);
    EXPECT_EQ(leftovers(), Strings{places[1].backup});
}

// A save in place keeps the old text in a backup (a note in the settings folder first, then the
// backup beside the file) before the file's first byte changes, and removes both once the new
// text is written.
TEST_F(LeftoverBackups, ASaveInPlaceWritesTheFileOnlyOnceTheBackupIsComplete) {
    files.files[target] = old_text;
    files.failing = {"write_in_place", "restore"};  // as a kill in the middle would
    EXPECT_THROW(careful_save(files, target, "new text\n"), FileError);
    EXPECT_EQ(files.steps, (Strings{"resolve", "inspect", "read", "write_backup", "write_backup",
                                    "write_in_place", "restore"}));
    const BackupPlace beside = backup_places(kPosixPaths, files.settings, target)[0];
    EXPECT_EQ(leftovers(), (Strings{beside.backup, *beside.pointer}));
    const auto kept = read_backup(files.files[beside.backup]);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->old_bytes, old_text);

    files.failing.clear();
    careful_save(files, target, "new text\n");
    EXPECT_EQ(files.files[target], "new text\n");
    EXPECT_EQ(leftovers(), Strings{});
}

TEST_F(LeftoverBackups, AFileInAFolderTheUserMayNotWriteKeepsItsBackupInTheSettingsFolder) {
    files.read_only_folders.insert("/docs");
    files.files[target] = old_text;
    files.failing = {"write_in_place", "restore"};
    EXPECT_THROW(careful_save(files, target, "new text\n"), FileError);
    const std::string in_settings = backup_places(kPosixPaths, files.settings, target)[1].backup;
    EXPECT_EQ(leftovers(), Strings{in_settings});
    EXPECT_EQ(read_backup(files.files[in_settings])->old_bytes, old_text);
}

// No place takes the backup: the save is refused and the file keeps its old text.
TEST_F(LeftoverBackups, ASaveInPlaceWithoutABackupIsRefusedAndTheFileIsUntouched) {
    struct Case {
        const char* name;
        std::set<std::string> read_only_folders;
        std::set<std::string> failing;
    };
    const Case kCases[] = {
        {"NeitherFolderMayBeWritten", {"/docs", "/settings"}, {}},
        {"EveryBackupWriteFails", {}, {"write_backup"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        files.files = {{target, old_text}};
        files.read_only_folders = c.read_only_folders;
        files.failing = c.failing;
        files.steps.clear();
        EXPECT_THROW(careful_save(files, target, "new text\n"), FileError);
        EXPECT_EQ(files.files, (std::map<std::string, std::string>{{target, old_text}}));
        EXPECT_EQ(std::count(files.steps.begin(), files.steps.end(), "write_in_place"), 0);
    }
}

TEST_F(LeftoverBackups, TheSaveDialogShowsTheFileErrorWindowWhenNoBackupCanBeKept) {
    files.failing = {"write_backup"};
    windows.answer = true;
    save();
    EXPECT_EQ(windows.shown.back(), "Form10");
    EXPECT_EQ(files.files[target], torn);
}

// When the old text cannot be put back, the backup stays for another try.
TEST_F(LeftoverBackups, ABackupWhoseTextCannotBePutBackStays) {
    leave_backup(Place::beside);
    files.failing = {"restore"};
    windows.answer = true;
    load();
    EXPECT_EQ(windows.shown.back(), "Form10");
    EXPECT_EQ(files.files[target], torn);
    EXPECT_EQ(leftovers().size(), 2u);
}

}  // namespace
