#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "core/keyboard_help_model.h"
#include "win/window_font.h"
#include "win/window_procedure.h"

namespace vantile::win {

// The keyboard-help window as a native Win32 view over its model: EXIT, the shrink button and the
// two key lists (Italian and English, one shown), at their design places in pixels of the
// window's DPI. It is owned by the converter window and shown above all windows without taking
// the activation, so that the keys still reach the converter. EXIT, the shrink button and the
// close box go to the model; the view then re-reads it. The window class is the design's type
// name, "Form32".
class KeyboardHelpWindow {
  public:
    static constexpr const wchar_t* kClassName = L"Form32";
    // Each control's id is its place among the model's controls, counted from 1: Command1 is 1,
    // Command2 2, Text1 3 and Text2 4.
    static constexpr int kFirstControlId = 1;
    static constexpr int kCommand1Id = kFirstControlId;
    static constexpr int kCommand2Id = kFirstControlId + 1;
    static constexpr int control_id(std::size_t index) {
        return kFirstControlId + static_cast<int>(index);
    }

    KeyboardHelpWindow(core::KeyboardHelpModel& model, HWND owner, HINSTANCE instance);
    ~KeyboardHelpWindow();
    KeyboardHelpWindow(const KeyboardHelpWindow&) = delete;
    KeyboardHelpWindow& operator=(const KeyboardHelpWindow&) = delete;

    HWND handle() const { return window_; }
    // The window is there until EXIT or its close box unloads the model.
    bool open() const { return IsWindow(window_) != 0; }
    // Places the window where the model says, above all windows, without activating it.
    void show_on_top();
    // Re-reads the height and the controls' texts, places and visibility.
    void refresh();
    bool navigate(MSG& message) { return open() && IsDialogMessageW(window_, &message); }

  private:
    friend LRESULT CALLBACK view_window_procedure<KeyboardHelpWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void forward(void (core::KeyboardHelpModel::*handler)());
    // Gives the list the largest font in which its lines fit; the list keeps it in `font`.
    void fit_key_list(HWND list, const std::wstring& text, WindowFont& font);
    SIZE outer_size() const;
    int pixels(int twips) const;

    core::KeyboardHelpModel& model_;
    HWND owner_;
    HWND window_ = nullptr;
    // Command1, Command2, Text1 and Text2, in the order of the model's controls.
    std::array<HWND, 4> controls_{};
    int dpi_ = USER_DEFAULT_SCREEN_DPI;
    WindowFont font_;
    // The fonts of Text1 and Text2, each sized to its own list.
    std::array<WindowFont, 2> list_fonts_;
};

}  // namespace vantile::win
