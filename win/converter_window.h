#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/converter_model.h"
#include "core/window_events.h"
#include "win/about_window.h"
#include "win/keyboard_help_window.h"
#include "win/win32_notes_windows.h"
#include "win/window_font.h"
#include "win/window_procedure.h"

namespace vantile::win {

// The converter window as a native Win32 view over the converter model. Its controls and menus
// are built from the window design, placed in pixels of the window's DPI; every event goes to the
// model's handler of that event, after which the view re-reads the model and changes only the
// controls whose text, state or place changed. The model is the only state of the converter.
//
// The window class is the design's type name, "Form28", by which the window placement finds it.
class ConverterWindow {
  public:
    static constexpr const wchar_t* kClassName = L"Form28";
    // Each control and menu entry has the command id of its place in the design, from here on.
    static constexpr int kFirstCommandId = 100;

    // The model has been loaded; the window is built at its design place, hidden.
    ConverterWindow(core::ConverterModel& model, HINSTANCE instance);
    ~ConverterWindow();
    ConverterWindow(const ConverterWindow&) = delete;
    ConverterWindow& operator=(const ConverterWindow&) = delete;

    // Shows the window, activates it and forwards the activation to the model.
    void show(int show_command);

    HWND handle() const { return window_; }
    // The native control of a design control (menus have none).
    HWND control_window(core::ControlId id) const { return controls_[core::index_of(id)]; }
    int dpi() const { return dpi_; }

    // Whether `message` is a key for the window's keyboard navigation and was handled as one.
    bool navigate(MSG& message);

    // The notes beside the window: they follow its `note` entry, and unsaved notes are asked
    // about before the window closes.
    void attach_notes(Win32NotesWindows& notes) { notes_ = &notes; }

  private:
    // What a control was last given, so that a refresh changes only what differs.
    struct Shown {
        bool known = false;
        std::wstring text;
        RECT rect{};
        bool visible = false;
        bool enabled = false;
        bool checked = false;
    };

    friend LRESULT CALLBACK view_window_procedure<ConverterWindow>(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK frame_procedure(HWND frame, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                            DWORD_PTR);
    static LRESULT CALLBACK calcola_procedure(HWND control, UINT message, WPARAM w, LPARAM l,
                                              UINT_PTR, DWORD_PTR self);
    static LRESULT CALLBACK unit_list_procedure(HWND control, UINT message, WPARAM w, LPARAM l,
                                                UINT_PTR, DWORD_PTR self);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);

    void build_controls();
    void build_menus();
    void on_command(int id, int code);
    void on_unit_list(bool source, int code);
    LRESULT colour_static(HDC context, HWND control);
    void change_dpi(int dpi, const RECT& suggested);

    // Runs a window event's handler and then re-reads the model; true when the handler used the
    // event up. `move_focus` is false for the events whose handlers leave the focus where it is.
    bool forward(const core::WindowEvent& event, int argument = 0, bool move_focus = true);
    void after_event(bool move_focus = true);
    void refresh(bool move_focus = true);
    void refresh_control(const core::Control& control);
    void refresh_menu(const core::Control& control);
    void refresh_unit_list(HWND box, const core::UnitList& list);
    void apply_window_height();
    // The keyboard-help and about windows, which follow their models.
    void refresh_tool_windows();
    // Before the window closes: false when unsaved notes keep it open.
    bool may_close();

    // The keys of calcola and of the unit lists; true when the key was used up.
    bool key_on_calcola(UINT message, WPARAM key);
    bool key_on_unit_list(HWND list, UINT message, WPARAM key);

    // A design rectangle in pixels of the window's client area.
    RECT pixel_rect(const core::Control& control) const;
    int pixels(int twips) const;

    core::ConverterModel& model_;
    HINSTANCE instance_;
    HWND window_ = nullptr;
    HMENU menu_bar_ = nullptr;
    int dpi_ = USER_DEFAULT_SCREEN_DPI;
    WindowFont font_;
    WindowFont bold_font_;
    std::array<HWND, core::kControlCount> controls_{};
    std::array<HMENU, core::kControlCount> menus_{};  // the submenu of each menu
    std::array<Shown, core::kControlCount> shown_{};
    std::array<std::vector<std::wstring>, 2> shown_rows_;  // of Mis1 and Mis2
    std::array<HBRUSH, core::kControlCount> brushes_{};
    HBRUSH background_ = nullptr;
    bool refreshing_ = false;
    std::unique_ptr<KeyboardHelpWindow> keyboard_help_;
    std::unique_ptr<AboutWindow> about_;
    Win32NotesWindows* notes_ = nullptr;
    // Enter or Escape closed a dropped-down list: the character it types belongs to the list.
    bool list_took_key_ = false;
};

}  // namespace vantile::win
