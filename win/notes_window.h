#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "notes/notes_model.h"
#include "win/window_font.h"
#include "win/window_procedure.h"

namespace vantile::win {

// The notes window (Form3) as a native Win32 view over the notes model: the multi-line text area
// `Note` under the menu MENU (apri, salva, copia, taglia, incolla; esci is hidden, so it has no
// entry). The text area is where the user types; before each model event the view hands the
// model the text (when it changed) and the selection, and afterwards applies the model's own
// changes to the text area as edits and puts the caret where the model has it. The window class
// is the design's type name, "Form3", by which the window placement finds it.
class NotesWindow {
  public:
    static constexpr const wchar_t* kClassName = L"Form3";
    static constexpr int kNoteId = 1;
    // The menu entries' command ids, in the order of the menu.
    enum MenuCommand : int { kApri = 100, kSalva, kCopia, kTaglia, kIncolla };

    NotesWindow(notes::NotesModel& model, HINSTANCE instance);
    ~NotesWindow();
    NotesWindow(const NotesWindow&) = delete;
    NotesWindow& operator=(const NotesWindow&) = delete;

    HWND handle() const { return window_; }
    HWND note() const { return note_; }
    int dpi() const { return dpi_; }

    // Follows the program's note_visibili after the converter window's `note` entry: placed
    // beside `main_window` and shown without taking the activation, or hidden.
    void follow_note_entry(HWND main_window);
    // Before the program ends: the model's question about unsaved notes with the text as the
    // user left it; true when the program may end.
    bool may_discard();

  private:
    friend LRESULT CALLBACK view_window_procedure<NotesWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);

    void forward(const std::function<void()>& handler);
    void send_text();
    void apply_edits();
    // Puts `text` (the model's UTF-8) in place of the text area's selection.
    void replace_selection(std::string_view text);
    static LRESULT CALLBACK note_procedure(HWND note, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                           DWORD_PTR self);
    void fit_note(int client_width, int client_height);
    void close();
    int pixels(int twips) const;

    notes::NotesModel& model_;
    HWND window_ = nullptr;
    HWND note_ = nullptr;
    int dpi_ = USER_DEFAULT_SCREEN_DPI;
    WindowFont font_;
    HBRUSH note_background_ = nullptr;
    bool changed_ = false;   // the text area's text differs from what the model last saw
    bool applying_ = false;  // the view is changing the text area itself
    bool shown_before_ = false;
};

}  // namespace vantile::win
