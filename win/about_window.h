#pragma once

#include <windows.h>

#include "core/about_model.h"
#include "win/window_font.h"
#include "win/window_procedure.h"

namespace vantile::win {

// The about window as a native Win32 view over its model: the title, the version and O.K., at
// their design places in pixels of the window's DPI, above the converter window that owns it.
// Each activation goes to the model, which puts both windows into the band of always on top.
// The window class is the design's type name, "Form15", by which the window placement finds it.
class AboutWindow {
  public:
    static constexpr const wchar_t* kClassName = L"Form15";

    AboutWindow(core::AboutModel& model, HWND owner, HINSTANCE instance);
    ~AboutWindow();
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    HWND handle() const { return window_; }
    // The window is there until O.K. or its close box unloads the model.
    bool open() const { return IsWindow(window_) != 0; }
    void show();
    // Enter and the space bar press O.K.
    bool navigate(MSG& message) { return open() && IsDialogMessageW(window_, &message); }

  private:
    friend LRESULT CALLBACK view_window_procedure<AboutWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    int pixels(int twips) const;

    core::AboutModel& model_;
    HWND window_ = nullptr;
    HWND ok_ = nullptr;
    int dpi_ = USER_DEFAULT_SCREEN_DPI;
    WindowFont font_;
    WindowFont bold_font_;
    WindowFont title_font_;
};

}  // namespace vantile::win
