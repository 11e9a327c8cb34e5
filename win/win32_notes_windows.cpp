#include "win/win32_notes_windows.h"

#include "notes/error_window_model.h"
#include "notes/leftover_backups.h"
#include "notes/open_dialog_model.h"
#include "notes/save_dialog_model.h"
#include "platform/windows/system_names.h"
#include "win/error_window.h"
#include "win/open_dialog.h"
#include "win/questions.h"
#include "win/save_dialog.h"
#include "win/work_beside_windows.h"

namespace vantile::win {

Win32NotesWindows::Win32NotesWindows(shared::ProgramState& program, platform::Clipboard& clipboard,
                                     platform::Sound& sound, platform::WindowPlacement& placement,
                                     notes::NoteFiles& files, HWND main_window, HINSTANCE instance)
    : program_(program),
      sound_(sound),
      files_(files),
      main_window_(main_window),
      instance_(instance),
      model_(program, clipboard, placement, *this) {}

Win32NotesWindows::~Win32NotesWindows() = default;

NotesWindow& Win32NotesWindows::form3() {
    if (!form3_) form3_ = std::make_unique<NotesWindow>(model_, instance_);
    return *form3_;
}

void Win32NotesWindows::offer_leftover_backups() {
    notes::offer_leftover_backups(files_, *this, program_);
}

void Win32NotesWindows::follow_note_entry() {
    if (program_.note_visibili || form3_) form3().follow_note_entry(main_window_);
}

bool Win32NotesWindows::may_close_program() {
    if (!form3_) return true;
    if (!form3_->may_discard()) return false;
    ShowWindow(form3_->handle(), SW_HIDE);
    return true;
}

// A dialog of the notes window is owned by it; the window is there whenever its menu is used.
template <class Dialog, class Model>
void show_file_dialog(Model& model, HWND owner, HINSTANCE instance, HWND& open_dialog) {
    model.load();
    Dialog dialog(model, owner, instance);
    open_dialog = dialog.handle();
    dialog.run();
    open_dialog = nullptr;
}

void Win32NotesWindows::show_open_dialog() {
    notes::OpenDialogModel model(program_, model_, files_, sound_, *this);
    show_file_dialog<OpenDialog>(model, form3().handle(), instance_, dialog_);
}

void Win32NotesWindows::show_save_dialog() {
    notes::SaveDialogModel model(program_, model_, files_, sound_, *this);
    show_file_dialog<SaveDialog>(model, form3().handle(), instance_, dialog_);
}

void Win32NotesWindows::show_error_window() {
    notes::ErrorWindowModel model(program_, sound_);
    ErrorWindow window(model, dialog_parent(), instance_);
    window.run();
}

void Win32NotesWindows::show_message(const std::string& text) {
    MessageBoxW(dialog_parent(), platform::windows::wide_name(text).c_str(),
                platform::windows::wide_name(program_.title).c_str(), MB_OK);
}

bool Win32NotesWindows::ask_yes_no(const notes::YesNoQuestion& question) {
    return win::ask_yes_no(dialog_parent(), program_.title, question);
}

notes::DiscardAnswer Win32NotesWindows::ask_before_discarding(
    const notes::DiscardQuestion& question) {
    return win::ask_before_discarding(dialog_parent(), program_.title, question);
}

void Win32NotesWindows::set_busy_cursor(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    // The cursor stays until the pointer moves over a window that takes input again: while the
    // work runs, the user's input waits, so no window sets its own cursor meanwhile.
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void Win32NotesWindows::open_dialog_done() {
    if (dialog_ == nullptr) return;
    // The dialog leaves the screen, and the notes window and the converter window draw what it
    // covered, before the text goes in.
    ShowWindow(dialog_, SW_HIDE);
    draw_windows();
}

void Win32NotesWindows::run_beside_windows(const std::function<void()>& work) {
    win::run_beside_windows(work);
}

HWND Win32NotesWindows::dialog_parent() const {
    if (dialog_ != nullptr && IsWindowVisible(dialog_)) return dialog_;
    if (form3_) return form3_->handle();
    return main_window_;
}

}  // namespace vantile::win
