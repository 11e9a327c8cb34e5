/*
 * Builds a Win32 about window at the owner's DPI from its model: first the frame sized around the
 * design's inner size, then one child per model control, a default push button for the control
 * named "ok" and centred static text for the rest, each with one of three fonts. Messages then go
 * to the model. Each activation calls activate and focuses O.K.; a click on O.K. calls click_ok
 * and destroys the window once the model is no longer loaded; the close box unloads the model and
 * destroys the window.
 */
#include "win/about_window.h"

#include <commctrl.h>

#include <string>

#include "core/twips.h"
#include "platform/windows/system_names.h"

namespace vantile::win {
namespace {

using platform::windows::wide_name;

constexpr double kTitlePointSize = 9.75;
constexpr int kOkId = 1;
// A fixed frame with the close button only.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

}  // namespace

AboutWindow::AboutWindow(core::AboutModel& model, HWND owner, HINSTANCE instance) : model_(model) {
    register_window_class(instance, kClassName, view_window_procedure<AboutWindow>,
                          GetSysColorBrush(COLOR_BTNFACE));
    // The DPI is taken from the owner because this window does not exist yet, and pixels() needs
    // it for the frame size below.
    dpi_ = static_cast<int>(GetDpiForWindow(owner));
    const shared::Rect& place = core::AboutModel::kWindow;
    // The design gives the inner size; the frame and caption come around it.
    RECT outer{0, 0, pixels(place.width), pixels(place.height)};
    // Grows the inner rect by the caption and borders of kWindowStyle at this DPI, with no menu
    // bar (FALSE); e.g. a design width of 4500 twips is about 300 pixels of client area at 96 DPI,
    // before the frame is added.
    AdjustWindowRectExForDpi(&outer, kWindowStyle, FALSE, 0, static_cast<UINT>(dpi_));
    // The last argument hands this object to the window's creation messages.
    window_ = CreateWindowExW(
        0, kClassName, wide_name(std::string(core::AboutModel::kCaption)).c_str(), kWindowStyle,
        pixels(place.left), pixels(place.top), outer.right - outer.left, outer.bottom - outer.top,
        owner, nullptr, instance, this);
    // The fonts are made after the window but before the children, which receive them by
    // WM_SETFONT.
    font_ = WindowFont(dpi_, false);
    bold_font_ = WindowFont(dpi_, true);
    title_font_ = WindowFont(dpi_, true, kTitlePointSize);
    for (const core::WindowControl& control : model_.controls()) {
        const bool ok = control.name == "ok";
        HWND handle = CreateWindowExW(
            0, ok ? WC_BUTTONW : WC_STATICW, wide_name(control.text).c_str(),
            WS_CHILD | WS_VISIBLE | (ok ? WS_TABSTOP | BS_DEFPUSHBUTTON : SS_CENTER | SS_NOPREFIX),
            pixels(control.rect.left), pixels(control.rect.top), pixels(control.rect.width),
            pixels(control.rect.height), window_,
            ok ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOkId)) : nullptr, instance, nullptr);
        // O.K. gets the bold font, the control named Label1 the larger bold title size, and every
        // other control the plain font.
        HFONT font = ok                         ? bold_font_.get()
                     : control.name == "Label1" ? title_font_.get()
                                                : font_.get();
        // FALSE asks for no redraw, since nothing is shown yet.
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // The handle is kept so that each activation can put the focus on O.K.
        if (ok) ok_ = handle;
    }
}

AboutWindow::~AboutWindow() {
    // Only a window that is still there is destroyed; after O.K. or the close box, handle() has
    // already destroyed it.
    if (open()) DestroyWindow(window_);
}

void AboutWindow::show() {
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
}

int AboutWindow::pixels(int twips) const {
    return core::twips_to_pixels(twips, dpi_);
}

LRESULT AboutWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_ACTIVATE:
            // Only activation reaches the model, never deactivation; with the focus on O.K., Enter
            // presses it through the dialog keys.
            if (LOWORD(w) != WA_INACTIVE) {
                model_.activate();
                SetFocus(ok_);
            }
            return 0;
        case WM_COMMAND:
            // O.K., or Enter through the dialog keys (IDOK is O.K.'s own id).
            if (LOWORD(w) == kOkId && HIWORD(w) == BN_CLICKED) {
                model_.click_ok();
                // The window stays open when click_ok leaves the model loaded.
                if (!model_.loaded()) DestroyWindow(window_);
            }
            return 0;
        case WM_CLOSE:
            // The model is unloaded before the window goes; returning 0 keeps the default
            // procedure from handling the close as well.
            model_.unload();
            DestroyWindow(window_);
            return 0;
        default:
            return DefWindowProcW(window_, message, w, l);
    }
}

}  // namespace vantile::win
