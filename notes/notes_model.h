#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "notes/notes_windows.h"
#include "platform/ports.h"
#include "shared/program_state.h"
#include "shared/rect.h"

namespace vantile::notes {

// A stretch of the notes text, in bytes of its UTF-8 form.
struct Selection {
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const Selection&) const = default;
};

// A change the model made to the notes text: `length` bytes from `start` replaced by `text`.
struct NoteEdit {
    std::size_t start = 0;
    std::size_t length = 0;
    std::string text;

    bool operator==(const NoteEdit&) const = default;
};

// The notes window (Form3) as a model: its text area `Note` with text and selection, its place
// and size, whether it is shown, and the handlers of its menu. The view reports the user's typing
// with change_note and mirrors the model's own changes, which it takes with take_edits.
class NotesModel {
  public:
    // Designed place and inner size (twips) and the text area's background.
    static constexpr shared::Rect kDesignRect{2265, 4545, 4920, 2790};
    static constexpr int kNoteBackgroundRgb = 0xEFEFEF;
    static constexpr std::string_view kCaption = "Form3";

    NotesModel(shared::ProgramState& program, platform::Clipboard& clipboard,
               platform::WindowPlacement& placement, NotesWindows& windows);

    const shared::ProgramState& program() const { return program_; }

    // Showing and hiding, as the main window's `note` entry asks: shown with its top 2295 and its
    // left 4695 twips from the main window's.
    void show_beside(int main_left, int main_top);
    void hide();
    bool visible() const { return visible_; }
    // The window's place (left, top) and inner size, in twips.
    const shared::Rect& window_rect() const { return window_; }
    // Activation: the window goes into the topmost band when the main window is kept on top,
    // into the normal one otherwise.
    void activate();

    // Resize: `Note` takes the window's outer height minus 675 and its width minus 105, what the
    // designed frame and menu bar take.
    static constexpr int kFrameAndMenuHeight = 675;
    static constexpr int kFrameWidth = 105;
    void resize(int outer_width, int outer_height);
    // The same for a window whose frame and menu bar differ from the designed ones: `inner_width`
    // and `inner_height` are the area inside the frame under the menu bar, which the text area
    // fills.
    void resize_inside(int inner_width, int inner_height) {
        resize(inner_width + kFrameWidth, inner_height + kFrameAndMenuHeight);
    }
    const shared::Rect& note_rect() const { return note_; }

    // The text area.
    const std::string& text() const { return text_; }
    const Selection& selection() const { return selection_; }
    // The user changed the text or the selection in the window.
    void change_note(std::string text, Selection selection);
    // Adds text at the end (the open dialog's fields).
    void append_text(std::string text);
    // Adds the fields of a loaded file at the end and puts the caret after them. The busy cursor
    // that the open dialog showed stays until the view has the text in place (text_shown).
    void append_loaded(std::string text);
    // The view shows every change taken with take_edits: a load's busy cursor ends.
    void text_shown();

    // Unsaved text: the notes hold text, and text was typed, pasted, cut or loaded since they
    // were last saved (or since the window was loaded).
    bool unsaved() const { return unsaved_ && !text_.empty(); }
    // The notes were written to a file.
    void saved() { unsaved_ = false; }
    // Before the notes are thrown away: with unsaved text, asks in the current language (Italian
    // for another code) whether to save them first (the save dialog), to discard them or to go
    // back. True when the notes may go: there was no unsaved text, they were saved, or the user
    // chose to discard them.
    bool may_discard();
    // The changes the model made since the last call, oldest first.
    std::vector<NoteEdit> take_edits() { return std::exchange(edits_, {}); }

    // The menu.
    void click_apri();
    void click_salva();
    void click_copia();
    void click_taglia();
    void click_incolla();
    void click_esci();
    // A paste in the text area itself (its paste keys): as incolla, but with no text on the
    // clipboard nothing changes, as a text area pastes nothing then.
    void paste_in_note();
    // Closed with the window's own close box: as `esci`, the window is unloaded (its text is
    // gone) and note_visibili is cleared, so the next `note` click shows the window again. Unsaved
    // text is asked about first (may_discard); false when the window stays as it was.
    bool close();

  private:
    void unload();
    void replace_selection(std::string_view replacement);
    void run_dialog(void (NotesWindows::*show)());

    shared::ProgramState& program_;
    platform::Clipboard& clipboard_;
    platform::WindowPlacement& placement_;
    NotesWindows& windows_;

    bool visible_ = false;
    shared::Rect window_ = kDesignRect;
    shared::Rect note_{};
    std::string text_;
    Selection selection_;
    std::vector<NoteEdit> edits_;
    bool unsaved_ = false;
    bool busy_until_shown_ = false;
};

}  // namespace vantile::notes
