#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "shared/rect.h"
#include "win/window_font.h"
#include "win/window_procedure.h"

namespace vantile::win {

// What the notes' modal windows share: a fixed frame with the close box only, owned by the
// window it was opened over (so not in the task bar), in the topmost band, at its design place
// and with its design inner size, in pixels of the owner's DPI, on its design background. Labels
// are drawn on that background. Escape and the close box close it without telling its model, as
// cancelling a dialog does; the view's own controls report to `on_command`.
class DesignedDialog {
  public:
    virtual ~DesignedDialog();
    DesignedDialog(const DesignedDialog&) = delete;
    DesignedDialog& operator=(const DesignedDialog&) = delete;

    HWND handle() const { return window_; }
    int dpi() const { return dpi_; }

  protected:
    // `place`: left and top of the window, width and height of its inside (twips).
    DesignedDialog(const wchar_t* class_name, const shared::Rect& place, int background_rgb,
                   HWND owner, HINSTANCE instance);

    // A control at its design place (twips inside the window), in the dialog's font.
    HWND add_control(const wchar_t* window_class, DWORD style, int id, const shared::Rect& rect,
                     bool bold = false);
    void set_caption(const std::string& caption);
    // Shows the window modally, the keyboard focus on `focus`, until `done` holds or the user
    // closes it.
    void run_modal(HWND focus, const std::function<bool()>& done);
    virtual void on_command(int id, int code) = 0;

    HINSTANCE instance_;

  private:
    friend LRESULT CALLBACK view_window_procedure<DesignedDialog>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);

    HWND window_ = nullptr;
    int dpi_ = USER_DEFAULT_SCREEN_DPI;
    COLORREF colour_;
    HBRUSH background_ = nullptr;
    WindowFont font_;
    WindowFont bold_font_;
    bool closed_ = false;
};

}  // namespace vantile::win
