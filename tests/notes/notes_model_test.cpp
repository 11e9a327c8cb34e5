/*
 * Tests NotesModel together with ConverterModel, running on in-memory clipboard, sound, launcher
 * and window-placement ports and on RecordingWindows. Each test calls the models the way the user
 * would, then checks the note text and selection, the flags on the shared ProgramState, and what
 * the fakes recorded: sounds, placements, and the windows and questions shown. Most tests run a
 * table of cases under SCOPED_TRACE. Where a case needs a clean note, it builds a fresh NotesModel
 * on the fixture's ports. Those ports are shared, so a test clears `windows.shown` and sets
 * `discard_answer` again for each case.
 */
#include "notes/notes_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/converter_model.h"
#include "platform/memory_ports.h"
#include "tests/notes/recording_windows.h"

namespace {

using vantile::notes::DiscardAnswer;
using vantile::notes::NoteEdit;
using vantile::notes::NotesModel;
using vantile::notes::Selection;
using Strings = std::vector<std::string>;

// The converter window and the notes window of one program, on in-memory ports.
class NotesWindow : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the program state and every port exist before
    // `converter` and `notes`, which are constructed from them.
    NotesWindow() {
        // With the language set to "it", the tests that do not set a language themselves expect
        // the Italian discard question.
        program.lingua = "it";
        converter.load();
    }

    // Both models get this same ProgramState, so flags such as `note_visibili` and `primo_piano`
    // set by one model, or by a test, are seen by the other.
    vantile::shared::ProgramState program;
    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingSound sound;
    vantile::platform::RecordingLauncher launcher;
    vantile::platform::RecordingWindowPlacement placement;
    vantile::test_support::RecordingWindows windows;
    vantile::core::ConverterModel converter{program, clipboard, sound, launcher, {",", "."}};
    NotesModel notes{program, clipboard, placement, windows};
};

TEST_F(NotesWindow, NoteShowsAndHidesWithTheKeyClickOfTheSoundMode) {
    // Sound modes 0 and 7 play nothing, mode 1 plays "tasto.wav" and mode 2 plays "beep", once for
    // each click. Each pair of clicks shows the note and then hides it again, and focus stays on
    // `calcola`.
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
    // The window goes at the main window's position plus 4695 across and 2295 down. Hiding it and
    // showing it again at 0,0 keeps the typed text.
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
    windows.discard_answer = DiscardAnswer::discard;
    EXPECT_TRUE(notes.close());
    EXPECT_FALSE(notes.visible());
    EXPECT_FALSE(program.note_visibili);
    EXPECT_EQ(notes.text(), "");
    EXPECT_EQ(notes.take_edits(), (std::vector<NoteEdit>{{0, 4, ""}}));
    converter.click_note();
    EXPECT_TRUE(program.note_visibili);
}

TEST_F(NotesWindow, EsciUnloadsTheWindowToo) {
    // Esci with the discard answer also clears `note_visibili` and empties the text, the same as
    // the close box.
    program.note_visibili = true;
    notes.change_note("gone", {});
    windows.discard_answer = DiscardAnswer::discard;
    notes.click_esci();
    EXPECT_FALSE(program.note_visibili);
    EXPECT_EQ(notes.text(), "");
}

// What leaves text unsaved: typing, pasting, cutting or loading since the last save, as long as
// the notes hold text.
TEST_F(NotesWindow, UnsavedTextIsTextChangedSinceTheLastSave) {
    struct Case {
        const char* what;
        std::function<void(NotesModel&)> act;
        bool unsaved;
    };
    const Case kCases[] = {
        {"nothing done", [](NotesModel&) {}, false},
        {"typed",
         [](NotesModel& n) {
             // The second argument is the selection as {start, length}; {5, 0} puts the caret
             // after "typed".
             n.change_note("typed", {5, 0});
         },
         true},
        {"only the caret moved",
         [](NotesModel& n) {
             n.change_note("typed", {5, 0});
             n.saved();
             // Only the selection changes here, and the text stays equal to what was saved, so
             // nothing counts as unsaved.
             n.change_note("typed", {0, 2});
         },
         false},
        {"typed, then saved",
         [](NotesModel& n) {
             n.change_note("typed", {5, 0});
             n.saved();
         },
         false},
        {"saved, then typed again",
         [](NotesModel& n) {
             n.change_note("typed", {5, 0});
             n.saved();
             n.change_note("typed more", {10, 0});
         },
         true},
        {"typed, then all deleted",
         [](NotesModel& n) {
             n.change_note("typed", {5, 0});
             // Deleting all the text leaves nothing unsaved, even though the text changed after it
             // was typed.
             n.change_note("", {});
         },
         false},
        {"pasted", [](NotesModel& n) { n.click_incolla(); }, true},
        {"saved, then cut",
         [](NotesModel& n) {
             // The {0, 2} selection makes the later cut remove "ty" and the later copy copy it.
             n.change_note("typed", {0, 2});
             n.saved();
             n.click_taglia();
         },
         true},
        {"saved, then copied",
         [](NotesModel& n) {
             n.change_note("typed", {0, 2});
             n.saved();
             n.click_copia();
         },
         false},
        {"loaded", [](NotesModel& n) { n.append_text("field\n"); }, true},
        {"an empty file loaded", [](NotesModel& n) { n.append_text(""); }, false},
        {"discarded with the close box",
         [this](NotesModel& n) {
             // The lambda captures `this` so it can set the answer on the fixture's shared
             // RecordingWindows before closing.
             n.change_note("typed", {5, 0});
             windows.discard_answer = DiscardAnswer::discard;
             n.close();
         },
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Put again before each case, so the paste case always inserts "pasted".
        clipboard.set_text("pasted");
        // A fresh model for each case keeps text and the saved mark from leaking between cases.
        // The ports are still shared.
        NotesModel fresh{program, clipboard, placement, windows};
        c.act(fresh);
        EXPECT_EQ(fresh.unsaved(), c.unsaved);
    }
}

// The close box, esci and the end of the program (may_discard) with and without unsaved text:
// the question comes only with unsaved text, and its answer decides.
TEST_F(NotesWindow, ClosingWithUnsavedTextAsksFirst) {
    // For the save answer, RecordingWindows opens "Form8" and runs no `user` step, so nothing is
    // saved and closing fails.
    struct Case {
        const char* what;
        bool unsaved;
        DiscardAnswer answer;
        bool closes;
    };
    const Case kCases[] = {
        {"no unsaved text", false, DiscardAnswer::back, true},
        {"unsaved, discard", true, DiscardAnswer::discard, true},
        {"unsaved, back", true, DiscardAnswer::back, false},
        {"unsaved, save but the save dialog cancelled", true, DiscardAnswer::save, false},
    };
    // Esci returns nothing, so for esci whether the window closed is read from `visible()`.
    const std::pair<const char*, std::function<bool(NotesModel&)>> kWays[] = {
        {"close box", [](NotesModel& n) { return n.close(); }},
        {"esci",
         [](NotesModel& n) {
             n.click_esci();
             return !n.visible();
         }},
        {"end of the program", [](NotesModel& n) { return n.may_discard(); }},
    };
    for (const auto& [way, close] : kWays) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(way) + ": " + c.what);
            NotesModel fresh{program, clipboard, placement, windows};
            fresh.show_beside(0, 0);
            // Set so that a refused close can be checked to leave `note_visibili` true.
            program.note_visibili = true;
            fresh.change_note("notes", {});
            if (!c.unsaved) fresh.saved();
            // Cleared after `show_beside`, so only the windows opened by closing are compared.
            windows.shown.clear();
            windows.discard_answer = c.answer;

            EXPECT_EQ(close(fresh), c.closes);
            Strings asked;
            if (c.unsaved) {
                asked.push_back(
                    "discard? Le note contengono testo non salvato.\r\nSalvarlo prima di "
                    "chiudere? [&Salva...|&Non salvare|&Annulla]");
            }
            // Answering save opens the save dialog "Form8" after the question.
            if (c.answer == DiscardAnswer::save && c.unsaved) asked.push_back("Form8");
            EXPECT_EQ(windows.shown, asked);
            if (!c.closes) {
                EXPECT_TRUE(fresh.visible());
                EXPECT_TRUE(program.note_visibili);
                EXPECT_EQ(fresh.text(), "notes");
                EXPECT_TRUE(fresh.unsaved());
            }
        }
    }
}

TEST_F(NotesWindow, TheQuestionBeforeDiscardingIsInTheLanguage) {
    const std::pair<const char*, const char*> kCases[] = {
        {"it",
         "discard? Le note contengono testo non salvato.\r\nSalvarlo prima di chiudere? "
         "[&Salva...|&Non salvare|&Annulla]"},
        {"en",
         "discard? The notes hold text that has not been saved.\r\nSave it before closing? "
         "[&Save...|&Don't save|&Cancel]"},
        {"de",
         "discard? Die Notizen enthalten nicht gespeicherten Text.\r\nVor dem Schließen "
         "speichern? [&Speichern...|&Nicht speichern|&Abbrechen]"},
        {"xx",
         "discard? Le note contengono testo non salvato.\r\nSalvarlo prima di chiudere? "
         "[&Salva...|&Non salvare|&Annulla]"},
    };
    // The fixture's `notes` keeps its unsaved text from case to case. The default `discard_answer`
    // of RecordingWindows is `back`, so `may_discard` stays false each time. The unknown language
    // "xx" gets the Italian text.
    for (const auto& [language, question] : kCases) {
        SCOPED_TRACE(language);
        program.lingua = language;
        notes.change_note("typed", {});
        windows.shown.clear();
        EXPECT_FALSE(notes.may_discard());
        EXPECT_EQ(windows.shown, Strings{question});
    }
}

TEST_F(NotesWindow, TheTextAreaFillsTheWindowInsideFrameAndMenu) {
    // The text area is the window less 105 in width and 675 in height. At 50 by 300 both would be
    // negative, and the test expects 0 for each.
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

// `command` is a pointer to a NotesModel member function, called through `(notes.*c.command)()`.
// An empty `clipboard_before` or `clipboard_after` stands for a clipboard with no text.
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
    // Selections are {start, length} in "0123456789". Pasting "ab" over {2, 3} gives "01" + "ab" +
    // "56789", with the caret at 2 + 2 = 4. With no clipboard text, `click_incolla` still deletes
    // the selection, but `paste_in_note` leaves both text and selection unchanged.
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
        {"a paste in the text area replaces the selection",
         &NotesModel::paste_in_note,
         {2, 3},
         "ab",
         "01ab56789",
         {4, 0},
         "ab"},
        {"a paste in the text area with no text on the clipboard leaves the selection",
         &NotesModel::paste_in_note,
         {0, 9},
         std::nullopt,
         "0123456789",
         {0, 9},
         std::nullopt},
    };
    // The fixture's `notes` is reused, and `change_note` sets the text and selection again before
    // each command.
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
    // A change passed in through `change_note` comes back as no edit. Only the model's own paste
    // and append do: "XY" replacing the "b" at {1, 1}, then "line\n" inserted at 4, the end of
    // "aXYc".
    notes.change_note("abc", {1, 1});
    notes.click_incolla();
    notes.append_text("line\n");
    EXPECT_EQ(notes.take_edits(), (std::vector<NoteEdit>{{1, 1, "XY"}, {4, 0, "line\n"}}));
    // `take_edits` hands over the pending edits and clears them, so a second call finds none.
    EXPECT_TRUE(notes.take_edits().empty());
    EXPECT_EQ(notes.text(), "aXYcline\n");
}

TEST_F(NotesWindow, ASelectionBeyondTheTextIsCutToIt) {
    // The length is cut to the text: 3 - 2 = 1. A start of 7 is cut to 3, which leaves length 0.
    notes.change_note("abc", {2, 10});
    EXPECT_EQ(notes.selection(), (Selection{2, 1}));
    notes.change_note("abc", {7, 1});
    EXPECT_EQ(notes.selection(), (Selection{3, 0}));
}

TEST_F(NotesWindow, DialogsOpenOutsideTheTopmostBandWhenTheMainWindowIsOnTop) {
    // The dialogs run `user` while they are open, so "dialog open" lands in the placement record
    // between the placements made before and after each dialog.
    windows.user = [this] { placement.placed.push_back("dialog open"); };
    notes.click_apri();
    notes.click_salva();
    EXPECT_EQ(placement.placed, (Strings{"dialog open", "dialog open"}));
    EXPECT_EQ(windows.shown, (Strings{"Form7", "Form8"}));

    placement.placed.clear();
    // With the main window on top, "Form28" is set to normal before each dialog and to topmost
    // after it.
    program.primo_piano = true;
    notes.click_apri();
    notes.click_salva();
    EXPECT_EQ(placement.placed, (Strings{"Form28 normal", "dialog open", "Form28 topmost",
                                         "Form28 normal", "dialog open", "Form28 topmost"}));
}

TEST_F(NotesWindow, ActivationFollowsTheMainWindowsBand) {
    // Each activation places "Form3" in the band that matches `primo_piano` at the time of the
    // call.
    notes.activate();
    program.primo_piano = true;
    notes.activate();
    EXPECT_EQ(placement.placed, (Strings{"Form3 normal", "Form3 topmost"}));
}

}  // namespace
