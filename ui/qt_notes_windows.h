#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "notes/notes_model.h"
#include "notes/notes_windows.h"
#include "platform/note_files.h"
#include "platform/ports.h"
#include "shared/program_state.h"

class QWidget;

namespace vantile::ui {

class Form3;

// The notes window with its dialogs on the desktop: owns the notes model and its window, opens
// the open and save dialogs and the file error window over their models, and asks the message
// boxes. It follows the main window's `note` menu entry. When the main window is about to close
// (Escape, esci, its close box), unsaved notes are asked about first and the answer may keep it
// open; otherwise the notes window is hidden, so that the program ends with it. Until the notes
// window has been made, there are no notes to ask about.
class QtNotesWindows : public QObject, public notes::NotesWindows {
  public:
    // `main_window` is the converter window, whose `note` action already runs the converter
    // model's click_note; this object's reaction is connected after it.
    QtNotesWindows(shared::ProgramState& program, platform::Clipboard& clipboard,
                   platform::Sound& sound, platform::WindowPlacement& placement,
                   notes::NoteFiles& files, QWidget* main_window);
    ~QtNotesWindows() override;

    notes::NotesModel& model() { return model_; }
    // The notes window, made the first time it is needed, so that a start without notes does not
    // build a text editor.
    Form3* form3();
    // At the start: offers the old text of files whose save was cut off (leftover_backups.h).
    void offer_leftover_backups();

    void show_open_dialog() override;
    void show_save_dialog() override;
    void show_error_window() override;
    void show_message(const std::string& text) override;
    bool ask_yes_no(const notes::YesNoQuestion& question) override;
    notes::DiscardAnswer ask_before_discarding(const notes::DiscardQuestion& question) override;
    void set_busy_cursor(bool busy) override;
    void open_dialog_done() override;
    void run_beside_windows(const std::function<void()>& work) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The window that message boxes and the error window belong to: the open or save dialog, or
    // else the notes window.
    QWidget* dialog_parent();

    shared::ProgramState& program_;
    platform::Sound& sound_;
    notes::NoteFiles& files_;
    QWidget* main_window_;
    notes::NotesModel model_;
    std::unique_ptr<Form3> form3_;  // null until first needed
    QPointer<QWidget> dialog_;
    bool busy_ = false;
};

}  // namespace vantile::ui
