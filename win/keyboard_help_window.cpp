/*
 * Shows a topmost Win32 view of the keyboard-help model. The constructor creates the frame and one
 * child per model control: push buttons for names starting "Command", read-only multi-line edits
 * for the others. refresh() copies the model's outer size and each control's text, place and
 * visibility onto the windows, changing only what differs. Each "Text" list is fitted once, at
 * construction, with the largest font that holds its lines. Clicks and the close box go to the
 * model, after which forward() re-reads it or destroys the window, and may hand activation back to
 * the owner.
 */
#include "win/keyboard_help_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/twips.h"
#include "platform/windows/system_names.h"
#include "win/edit_text.h"

namespace vantile::win {
namespace {

using core::KeyboardHelpModel;
using platform::windows::wide_name;

// A fixed frame with the close button only.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
// fit_key_list tries 8.25, 8.0, 7.75 … down to 6 points, ten sizes in all; 0.25 is exact in
// binary, so the loop reaches 6 without drift.
constexpr double kListPointSize = 8.25;
constexpr double kSmallestPointSize = 6;
constexpr double kPointSizeStep = 0.25;

// The widths, in a font, of the widest function name and the widest key of a key list, whose
// lines are "function TAB key CR LF"; and the height of its lines.
struct ListExtent {
    int function_width = 0;
    int key_width = 0;
    int line_height = 0;
    int lines = 0;
    // The font's average character width as an edit control counts its tab stops in it.
    int average_width = 1;
};

// Splits at CR LF, so a trailing CR LF adds no empty line; a line without a tab counts whole as a
// function name. For example, "Copia\tCtrl+C\r\nIncolla\tCtrl+V" gives lines = 2.
ListExtent measure(HDC context, std::wstring_view text) {
    ListExtent extent;
    const auto width_of = [context](std::wstring_view part) {
        SIZE size{};
        GetTextExtentPoint32W(context, part.data(), static_cast<int>(part.size()), &size);
        return static_cast<int>(size.cx);
    };
    while (!text.empty()) {
        const std::size_t end = text.find(L"\r\n");
        const std::wstring_view line = text.substr(0, end);
        const std::size_t tab = line.find(L'\t');
        extent.function_width = std::max(extent.function_width, width_of(line.substr(0, tab)));
        if (tab != std::wstring_view::npos) {
            extent.key_width = std::max(extent.key_width, width_of(line.substr(tab + 1)));
        }
        ++extent.lines;
        text = end == std::wstring_view::npos ? std::wstring_view() : text.substr(end + 2);
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    extent.line_height = metrics.tmHeight;
    constexpr std::wstring_view kAlphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The 52 letters over 26 give twice the average width, so (w + 1) / 2 rounds it: 338 px gives
    // 13, then 7. The floor of 1 keeps fit_key_list's division from being by zero.
    extent.average_width = std::max(1, (width_of(kAlphabet) / 26 + 1) / 2);
    return extent;
}

}  // namespace

KeyboardHelpWindow::KeyboardHelpWindow(KeyboardHelpModel& model, HWND owner, HINSTANCE instance)
    : model_(model), owner_(owner) {
    register_window_class(instance, kClassName, view_window_procedure<KeyboardHelpWindow>,
                          GetSysColorBrush(COLOR_BTNFACE));
    // The window does not exist yet, so the owner's DPI sets every pixels() conversion.
    dpi_ = static_cast<int>(GetDpiForWindow(owner));
    // Created hidden and at zero size; refresh() gives it its size and show_on_top() shows it.
    window_ = CreateWindowExW(WS_EX_TOPMOST, kClassName,
                              wide_name(std::string(KeyboardHelpModel::kCaption)).c_str(),
                              kWindowStyle, 0, 0, 0, 0, owner, nullptr, instance, this);
    font_ = WindowFont(dpi_, false);
    // Indexes model_.controls() by position, so the model must list at least four controls in the
    // order of controls_.
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const core::WindowControl& control = model_.controls()[index];
        const bool button = control.name.starts_with("Command");
        const DWORD style =
            button ? WS_TABSTOP | BS_PUSHBUTTON
                   : WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL;
        // The id is index + 1, which is how handle() recognises kCommand1Id and kCommand2Id.
        const int id = control_id(index);
        HWND handle = CreateWindowExW(
            0, button ? WC_BUTTONW : WC_EDITW, L"", WS_CHILD | style, 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        controls_[index] = handle;
    }
    // Runs before fitting so the edits already have their final size; until then EM_GETRECT would
    // measure a zero-size box.
    refresh();
    // The key lists keep their text until the window is unloaded.
    auto list_font = list_fonts_.begin();
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const core::WindowControl& control = model_.controls()[index];
        if (control.name.starts_with("Text")) {
            // Each "Text" control takes the next list_fonts_ slot, so at most two may exist.
            fit_key_list(controls_[index], wide_name(control.text), *list_font++);
        }
    }
}

KeyboardHelpWindow::~KeyboardHelpWindow() {
    // WM_CLOSE or forward() may already have destroyed the window.
    if (open()) DestroyWindow(window_);
}

int KeyboardHelpWindow::pixels(int twips) const {
    return core::twips_to_pixels(twips, dpi_);
}

// The model's height counts the caption and the border; the design's inner width and height are
// those of the client area, which the frame comes around.
SIZE KeyboardHelpWindow::outer_size() const {
    RECT outer{0, 0, pixels(KeyboardHelpModel::kInnerWidth), pixels(model_.inner_height())};
    AdjustWindowRectExForDpi(&outer, kWindowStyle, FALSE, WS_EX_TOPMOST, static_cast<UINT>(dpi_));
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void KeyboardHelpWindow::show_on_top() {
    const SIZE size = outer_size();
    // SWP_NOACTIVATE leaves the owner active, so keystrokes keep reaching it.
    SetWindowPos(window_, HWND_TOPMOST, pixels(model_.left()), pixels(model_.top()), size.cx,
                 size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void KeyboardHelpWindow::refresh() {
    RECT window{};
    GetWindowRect(window_, &window);
    const SIZE size = outer_size();
    // Resizes only on a difference, so an unchanged size sends no WM_SIZE.
    if (window.right - window.left != size.cx || window.bottom - window.top != size.cy) {
        SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const core::WindowControl& control = model_.controls()[index];
        HWND handle = controls_[index];
        const std::wstring text = wide_name(control.text);
        // Rewrites only changed text, so unchanged controls are not reset and repainted.
        if (window_text(handle) != text) SetWindowTextW(handle, text.c_str());
        RECT shown{};
        GetWindowRect(handle, &shown);
        // Converts the screen rectangle's two corners into the parent's client coordinates, so it
        // can be compared with `wanted`.
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&shown), 2);
        // Right and bottom are pixels(left) + pixels(width), the same sums SetWindowPos receives,
        // so EqualRect matches once the control is placed.
        const RECT wanted{pixels(control.rect.left), pixels(control.rect.top),
                          pixels(control.rect.left) + pixels(control.rect.width),
                          pixels(control.rect.top) + pixels(control.rect.height)};
        if (!EqualRect(&shown, &wanted)) {
            SetWindowPos(handle, nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
                         wanted.bottom - wanted.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const bool visible = (GetWindowLongPtrW(handle, GWL_STYLE) & WS_VISIBLE) != 0;
        if (visible != control.visible) {
            // SW_SHOWNA shows the control without activating anything.
            ShowWindow(handle, control.visible ? SW_SHOWNA : SW_HIDE);
        }
    }
}

// The key list keeps one line per key and shows every line: the font gets smaller until the lines
// fit the box (down to 6 points), and the keys' column starts right after the widest function name.
void KeyboardHelpWindow::fit_key_list(HWND list, const std::wstring& text, WindowFont& font) {
    RECT room{};
    // The formatting rectangle: the text area inside the edit's border.
    SendMessageW(list, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    HDC context = GetDC(list);
    for (double size = kListPointSize; size >= kSmallestPointSize; size -= kPointSizeStep) {
        WindowFont candidate(dpi_, false, size);
        const HGDIOBJ previous = SelectObject(context, candidate.get());
        const ListExtent extent = measure(context, text);
        SIZE space{};
        GetTextExtentPoint32W(context, L" ", 1, &space);
        SelectObject(context, previous);
        // The key column starts one space-width after the widest function name.
        const int tab_stop = extent.function_width + space.cx;
        const bool fits = extent.line_height * extent.lines <= room.bottom - room.top &&
                          tab_stop + extent.key_width <= room.right - room.left;
        // The smallest size is taken whether the lines fit or not.
        if (fits || size - kPointSizeStep < kSmallestPointSize) {
            // Tab stops are given in quarters of the font's average character width.
            int quarters = (tab_stop * 4 + extent.average_width - 1) / extent.average_width;
            // The font moves into the caller's slot because WM_SETFONT does not take ownership; it
            // must outlive its use by the list.
            font = std::move(candidate);
            SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
            // Rounded up, so the column never starts inside a name: tab_stop 100 with average 6
            // gives (400 + 5) / 6 = 67 quarters.
            SendMessageW(list, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&quarters));
            break;
        }
    }
    // Reached after break as well, so the DC is always released.
    ReleaseDC(list, context);
}

void KeyboardHelpWindow::forward(void (KeyboardHelpModel::*handler)()) {
    (model_.*handler)();
    // When the handler unloaded the model, the window is destroyed instead of refreshed, and
    // open() turns false.
    if (model_.loaded()) {
        refresh();
    } else {
        DestroyWindow(window_);
    }
    // owner_ stays valid after DestroyWindow, so activation can still be passed to it.
    if (model_.take_main_activation()) SetForegroundWindow(owner_);
}

LRESULT KeyboardHelpWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            // Only clicks on the two buttons reach the model; notifications from the edits are
            // swallowed.
            if (HIWORD(w) == BN_CLICKED && LOWORD(w) == kCommand1Id) {
                forward(&KeyboardHelpModel::click_command1);
            } else if (HIWORD(w) == BN_CLICKED && LOWORD(w) == kCommand2Id) {
                forward(&KeyboardHelpModel::click_command2);
            }
            return 0;
        case WM_CLOSE:
            // The model is unloaded before the window goes; returning 0 keeps DefWindowProc from
            // handling WM_CLOSE a second time.
            model_.unload();
            DestroyWindow(window_);
            return 0;
        default:
            return DefWindowProcW(window_, message, w, l);
    }
}

}  // namespace vantile::win
