#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "notes/notes_model.h"
#include "notes/notes_windows.h"
#include "platform/note_files.h"
#include "platform/ports.h"
#include "shared/program_state.h"
#include "win/notes_window.h"

namespace vantile::win {

// The notes window with its dialogs on Windows: owns the notes model and its window, opens the
// open and save dialogs and the file error window over their models, and asks the questions. The
// converter window tells it after each of its events (follow_note_entry), and asks it before it
// closes (may_close_program). Until the notes window has been made, there are no notes to ask
// about.
class Win32NotesWindows : public notes::NotesWindows {
  public:
    Win32NotesWindows(shared::ProgramState& program, platform::Clipboard& clipboard,
                      platform::Sound& sound, platform::WindowPlacement& placement,
                      notes::NoteFiles& files, HWND main_window, HINSTANCE instance);
    ~Win32NotesWindows() override;
    Win32NotesWindows(const Win32NotesWindows&) = delete;
    Win32NotesWindows& operator=(const Win32NotesWindows&) = delete;

    notes::NotesModel& model() { return model_; }
    // The notes window, made the first time it is needed, so that a start without notes does not
    // build a text area.
    NotesWindow& form3();
    // At the start: offers the old text of files whose save was cut off (leftover_backups.h).
    void offer_leftover_backups();

    // The notes window follows note_visibili, which the converter's `note` entry toggles.
    void follow_note_entry();
    // Before the program ends: unsaved notes are asked about first; false when the user went
    // back. Otherwise the notes window is hidden.
    bool may_close_program();

    void show_open_dialog() override;
    void show_save_dialog() override;
    void show_error_window() override;
    void show_message(const std::string& text) override;
    bool ask_yes_no(const notes::YesNoQuestion& question) override;
    notes::DiscardAnswer ask_before_discarding(const notes::DiscardQuestion& question) override;
    void set_busy_cursor(bool busy) override;
    void open_dialog_done() override;
    void run_beside_windows(const std::function<void()>& work) override;

  private:
    // The window that message boxes, questions and the error window belong to: the open or save
    // dialog, else the notes window, else the converter window.
    HWND dialog_parent() const;

    shared::ProgramState& program_;
    platform::Sound& sound_;
    notes::NoteFiles& files_;
    HWND main_window_;
    HINSTANCE instance_;
    notes::NotesModel model_;
    std::unique_ptr<NotesWindow> form3_;  // null until first needed
    HWND dialog_ = nullptr;               // the open or save dialog while it is open
    bool busy_ = false;
};

}  // namespace vantile::win
