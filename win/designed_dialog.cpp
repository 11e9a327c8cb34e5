/*
 * Builds and runs the notes' modal dialogs. The constructor registers the class, sizes the frame
 * so its inside matches the design size at the owner's DPI, and creates the window and both fonts.
 * Derived views then add controls through add_control, which converts design twips to pixels.
 * run_modal lasts until closed_ or the caller's condition holds. handle paints the design
 * background, turns Escape and the close box into closed_, and passes any other command to the
 * derived on_command.
 */
#include "win/designed_dialog.h"

#include "core/twips.h"
#include "platform/windows/system_names.h"
#include "win/control_windows.h"
#include "win/modal_loop.h"

namespace vantile::win {
namespace {

// A fixed frame with the close button only.
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_CONTROLPARENT;

}  // namespace

DesignedDialog::DesignedDialog(const wchar_t* class_name, const shared::Rect& place,
                               int background_rgb, HWND owner, HINSTANCE instance)
    : instance_(instance),
      colour_(designed_colour(background_rgb)),
      background_(CreateSolidBrush(colour_)) {
    register_window_class(instance, class_name, view_window_procedure<DesignedDialog>, nullptr);
    // Without an owner the dialog keeps the default 96 DPI.
    if (owner != nullptr) dpi_ = static_cast<int>(GetDpiForWindow(owner));
    const auto pixels = [this](int twips) { return core::twips_to_pixels(twips, dpi_); };
    RECT outer{0, 0, pixels(place.width), pixels(place.height)};
    // The design size is the inside: this grows the rectangle by caption and frame at that DPI, so
    // the outer size passed below leaves exactly the design inside.
    AdjustWindowRectExForDpi(&outer, kWindowStyle, FALSE, kWindowExStyle, static_cast<UINT>(dpi_));
    CreateWindowExW(kWindowExStyle, class_name, L"", kWindowStyle, pixels(place.left),
                    pixels(place.top), outer.right - outer.left, outer.bottom - outer.top, owner,
                    nullptr, instance, this);
    // The fonts are made at the chosen DPI and add_control uses them, so controls are added after
    // this constructor has run.
    font_ = WindowFont(dpi_, false);
    bold_font_ = WindowFont(dpi_, true);
}

DesignedDialog::~DesignedDialog() {
    // The window may already be gone, as owned windows are destroyed with their owner. The brush
    // is deleted only after the window, so no colour message can still return it.
    if (IsWindow(window_)) DestroyWindow(window_);
    DeleteObject(background_);
}

HWND DesignedDialog::add_control(const wchar_t* window_class, DWORD style, int id,
                                 const shared::Rect& rect, bool bold) {
    const auto pixels = [this](int twips) { return core::twips_to_pixels(twips, dpi_); };
    HWND control =
        CreateWindowExW(0, window_class, L"", WS_CHILD | WS_VISIBLE | style, pixels(rect.left),
                        pixels(rect.top), pixels(rect.width), pixels(rect.height), window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(bold ? bold_font_.get() : font_.get()), FALSE);
    return control;
}

void DesignedDialog::set_caption(const std::string& caption) {
    SetWindowTextW(window_, platform::windows::wide_name(caption).c_str());
}

void DesignedDialog::run_modal(HWND focus, const std::function<bool()>& done) {
    // Reset so that a dialog closed once can be run again.
    closed_ = false;
    win::run_modal(window_, focus, [this, &done] { return closed_ || done(); });
}

LRESULT DesignedDialog::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT inside{};
            GetClientRect(window_, &inside);
            FillRect(reinterpret_cast<HDC>(w), &inside, background_);
            return 1;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            // Labels and buttons draw on the design colour and fill with the same brush, so they
            // blend into the erased background.
            SetBkColor(reinterpret_cast<HDC>(w), colour_);
            return reinterpret_cast<LRESULT>(background_);
        case WM_COMMAND:
            // Escape, through the dialog keys.
            if (LOWORD(w) == IDCANCEL) {
                closed_ = true;
            } else {
                on_command(LOWORD(w), HIWORD(w));
            }
            return 0;
        case WM_CLOSE:
            // Not passing this to DefWindowProcW keeps the window alive: the close box only ends
            // the modal loop, and the destructor destroys the window.
            closed_ = true;
            return 0;
        default:
            return DefWindowProcW(window_, message, w, l);
    }
}

}  // namespace vantile::win
