#include "notes/notes_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/converter_model.h"
#include "platform/memory_ports.h"
#include "tests/notes/recording_windows.h"

namespace {

using vantile::notes::NoteEdit;
using vantile::notes::NotesModel;
using vantile::notes::Selection;
using Strings = std::vector<std::string>;

// The converter window and the notes window of one program, on in-memory ports.
class NotesWindow : public ::testing::Test {
  protected:
    NotesWindow() {
        program.lingua = "it";
        converter.load();
    }

    vantile::core::ProgramState program;
    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingSound sound;
    vantile::platform::RecordingLauncher launcher;
    vantile::platform::RecordingWindowPlacement placement;
    vantile::test_support::RecordingWindows windows;
    vantile::core::ConverterModel converter{program, clipboard, sound, launcher, {",", "."}};
    NotesModel notes{program, clipboard, placement, windows};
};

TEST_F(NotesWindow, NoteShowsAndHidesWithTheKeyClickOfTheSoundMode) {
    for (const std::int16_t mode : {0, 1, 2, 7}) {
        SCOPED_TRACE(mode);
        program.suono_modo = mode;
        sound.played.clear();
        converter.click_note();
        EXPECT_TRUE(program.note_visibili);
        EXPECT_EQ(converter.focus(), vantile::core::ControlId::calcola);
        converter.click_note();
        EXPECT_FALSE(program.note_visibili);
        const Strings expected = mode == 1   ? Strings{"tasto.wav", "tasto.wav"}
                                 : mode == 2 ? Strings{"beep", "beep"}
                                             : Strings{};
        EXPECT_EQ(sound.played, expected);
    }
}

TEST_F(NotesWindow, ShowsBesideTheMainWindowAndKeepsItsTextWhileHidden) {
    notes.show_beside(90, 900);
    EXPECT_TRUE(notes.visible());
    EXPECT_EQ(notes.window_rect().left, 90 + 4695);
    EXPECT_EQ(notes.window_rect().top, 900 + 2295);
    notes.change_note("typed while shown", {});
    notes.hide();
    notes.show_beside(0, 0);
    EXPECT_EQ(notes.text(), "typed while shown");
}

TEST_F(NotesWindow, TheCloseBoxDiscardsTheTextAndTheNextNoteClickShowsTheWindow) {
    converter.click_note();
    notes.show_beside(90, 900);
    notes.change_note("gone", {});
    (void)notes.take_edits();
    notes.close();
    EXPECT_FALSE(notes.visible());
    EXPECT_FALSE(program.note_visibili);
    EXPECT_EQ(notes.text(), "");
    EXPECT_EQ(notes.take_edits(), (std::vector<NoteEdit>{{0, 4, ""}}));
    converter.click_note();
    EXPECT_TRUE(program.note_visibili);
}

TEST_F(NotesWindow, EsciUnloadsTheWindowToo) {
    program.note_visibili = true;
    notes.change_note("gone", {});
    notes.click_esci();
    EXPECT_FALSE(program.note_visibili);
    EXPECT_EQ(notes.text(), "");
}

TEST_F(NotesWindow, TheTextAreaFillsTheWindowInsideFrameAndMenu) {
    notes.resize(4920, 3500);
    EXPECT_EQ(notes.note_rect().width, 4920 - 105);
    EXPECT_EQ(notes.note_rect().height, 3500 - 675);
    notes.resize(2000, 1000);
    EXPECT_EQ(notes.note_rect().width, 2000 - 105);
    EXPECT_EQ(notes.note_rect().height, 1000 - 675);
    notes.resize(50, 300);
    EXPECT_EQ(notes.note_rect().width, 0);
    EXPECT_EQ(notes.note_rect().height, 0);
}

struct ClipboardCase {
    const char* what;
    void (NotesModel::*command)();
    Selection selection;
    std::optional<std::string> clipboard_before;
    std::string text_after;
    Selection selection_after;
    std::optional<std::string> clipboard_after;
};

TEST_F(NotesWindow, CopyCutAndPasteWorkOnTheSelection) {
    const ClipboardCase kCases[] = {
        {"copia puts the selection on the clipboard",
         &NotesModel::click_copia,
         {2, 3},
         "old",
         "0123456789",
         {2, 3},
         "234"},
        {"copia with nothing selected leaves an empty text",
         &NotesModel::click_copia,
         {4, 0},
         "old",
         "0123456789",
         {4, 0},
         ""},
        {"taglia removes the selection",
         &NotesModel::click_taglia,
         {2, 3},
         std::nullopt,
         "0156789",
         {2, 0},
         "234"},
        {"incolla replaces the selection",
         &NotesModel::click_incolla,
         {2, 3},
         "ab",
         "01ab56789",
         {4, 0},
         "ab"},
        {"incolla without a selection inserts at the caret",
         &NotesModel::click_incolla,
         {10, 0},
         "ab",
         "0123456789ab",
         {12, 0},
         "ab"},
        {"incolla with no text on the clipboard removes the selection",
         &NotesModel::click_incolla,
         {0, 9},
         std::nullopt,
         "9",
         {0, 0},
         std::nullopt},
    };
    for (const ClipboardCase& c : kCases) {
        SCOPED_TRACE(c.what);
        clipboard.set(c.clipboard_before);
        notes.change_note("0123456789", c.selection);
        (notes.*c.command)();
        EXPECT_EQ(notes.text(), c.text_after);
        EXPECT_EQ(notes.selection(), c.selection_after);
        EXPECT_EQ(clipboard.text(), c.clipboard_after);
    }
}

TEST_F(NotesWindow, ReportsItsOwnChangesAsEditsForTheView) {
    clipboard.set("XY");
    notes.change_note("abc", {1, 1});
    notes.click_incolla();
    notes.append_text("line\n");
    EXPECT_EQ(notes.take_edits(), (std::vector<NoteEdit>{{1, 1, "XY"}, {4, 0, "line\n"}}));
    EXPECT_TRUE(notes.take_edits().empty());
    EXPECT_EQ(notes.text(), "aXYcline\n");
}

TEST_F(NotesWindow, ASelectionBeyondTheTextIsCutToIt) {
    notes.change_note("abc", {2, 10});
    EXPECT_EQ(notes.selection(), (Selection{2, 1}));
    notes.change_note("abc", {7, 1});
    EXPECT_EQ(notes.selection(), (Selection{3, 0}));
}

TEST_F(NotesWindow, DialogsOpenOutsideTheTopmostBandWhenTheMainWindowIsOnTop) {
    windows.user = [this] { placement.placed.push_back("dialog open"); };
    notes.click_apri();
    notes.click_salva();
    EXPECT_EQ(placement.placed, (Strings{"dialog open", "dialog open"}));
    EXPECT_EQ(windows.shown, (Strings{"Form7", "Form8"}));

    placement.placed.clear();
    program.primo_piano = true;
    notes.click_apri();
    notes.click_salva();
    EXPECT_EQ(placement.placed, (Strings{"Form28 normal", "dialog open", "Form28 topmost",
                                         "Form28 normal", "dialog open", "Form28 topmost"}));
}

TEST_F(NotesWindow, ActivationFollowsTheMainWindowsBand) {
    notes.activate();
    program.primo_piano = true;
    notes.activate();
    EXPECT_EQ(placement.placed, (Strings{"Form3 normal", "Form3 topmost"}));
}

}  // namespace
