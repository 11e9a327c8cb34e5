#pragma once

#include <QMainWindow>
#include <functional>

#include "notes/notes_model.h"

namespace vantile::ui {

class PasteSafeTextEdit;

// The notes window, a view over the notes model. The text area is where the user types; the view
// hands the text and the selection to the model before each model event (only when they changed)
// and afterwards applies the model's own changes to the text area as edits, so the text is
// copied once per event and never per keystroke, and the text area keeps its undo history.
// A large change (a loaded file, a large paste) goes in piece by piece with the windows repainted
// in between, and a line too long to be laid out whole at every key is held in several paragraphs
// that the text and the positions the model sees leave out (long_line_text_edit.h).
class Form3 : public QMainWindow {
  public:
    explicit Form3(notes::NotesModel& model, QWidget* parent = nullptr);

    // Follows the model's visibility after the main window's `note` entry: placed beside
    // `main_window` and shown, or hidden. The main window stays the active one.
    void follow_note_entry(QWidget* main_window);
    // Before the program ends: the model's question about unsaved notes (NotesModel::may_discard)
    // with the text as the user left it; true when the program may end.
    bool may_discard();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void add_menu_entry(QMenu* menu, const char* name, const char* text,
                        std::function<void()> handler);
    void forward(const std::function<void()>& handler);
    void send_text();
    void apply_edits();
    void apply_edit(const notes::NoteEdit& edit, bool at_end);

    notes::NotesModel& model_;
    PasteSafeTextEdit* note_;
    bool changed_ = false;  // the text area differs from what the model last saw
    bool shown_before_ = false;
};

}  // namespace vantile::ui
