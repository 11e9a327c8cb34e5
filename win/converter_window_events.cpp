#include <windows.h>
// commctrl.h and windowsx.h need the types of windows.h.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/key_codes.h"
#include "win/control_windows.h"
#include "win/converter_window.h"

// The window's messages: the clicks of its buttons and menus, the unit lists, the keys of calcola
// and of the lists, the click on the category frame, colours and a change of DPI. Windows sends a
// key-down and then the typed character as two messages: the model's key-down handler gets the
// virtual key code, its key-press handler the character code.
namespace vantile::win {
namespace {

using core::ControlId;
using core::ControlKind;

// The typed characters the model takes: Backspace, Enter and the printable ones.
bool is_typed_character(WPARAM code) {
    return code == core::keys::kBackspace || code == core::keys::kEnter ||
           (code >= core::keys::kSpace && code != 127);
}

// The keys that calcola and the unit lists take themselves; Tab still moves the focus.
LRESULT keys_wanted(LPARAM message_address, LRESULT otherwise) {
    const auto* message = reinterpret_cast<const MSG*>(message_address);
    if (message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_TAB) {
        return otherwise;
    }
    return otherwise | DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
}

// The keys with which a dropped-down list's rows are chosen.
bool chooses_row(WPARAM key) {
    constexpr WPARAM kKeys[] = {VK_UP,   VK_DOWN, VK_LEFT,   VK_RIGHT,  VK_PRIOR, VK_NEXT,
                                VK_HOME, VK_END,  VK_RETURN, VK_ESCAPE, VK_F4};
    return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

std::optional<ControlId> control_of_command(int id) {
    const int index = id - ConverterWindow::kFirstCommandId;
    if (index < 0 || index >= static_cast<int>(core::kControlCount)) return std::nullopt;
    return static_cast<ControlId>(index);
}

}  // namespace

LRESULT ConverterWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            if (!refreshing_) on_command(LOWORD(w), HIWORD(w));
            return 0;
        case WM_LBUTTONUP: {
            // A click on the category frame itself, not on one of its buttons.
            const POINT point{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
            RECT frame{};
            GetWindowRect(control_window(ControlId::Tipo), &frame);
            MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&frame), 2);
            if (PtInRect(&frame, point)) forward(core::window_event("tipo"), 0, false);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return colour_static(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l));
        case WM_DPICHANGED:
            change_dpi(HIWORD(w), *reinterpret_cast<const RECT*>(l));
            return 0;
        case WM_CLOSE:
            if (may_close()) DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window_, message, w, l);
    }
}

void ConverterWindow::on_command(int id, int code) {
    const auto control = control_of_command(id);
    if (!control) return;
    if (*control == ControlId::Mis1 || *control == ControlId::Mis2) {
        on_unit_list(*control == ControlId::Mis1, code);
        return;
    }
    // Buttons send BN_CLICKED and menus 0, which are the same code.
    if (code != BN_CLICKED) return;
    if (const auto raised = core::event_of_control(*control)) {
        forward(*raised->event, raised->argument);
    }
}

void ConverterWindow::on_unit_list(bool source, int code) {
    HWND list = control_window(source ? ControlId::Mis1 : ControlId::Mis2);
    switch (code) {
        case CBN_DROPDOWN:
            // Filling the list leaves the focus on the list being opened.
            forward(
                source ? core::window_event("dropdown_mis1") : core::window_event("dropdown_mis2"),
                0, false);
            break;
        case CBN_SELENDOK: {
            // A row chosen by the user. Choosing the source gives the focus to calcola; choosing
            // the target leaves it on the list.
            const auto row = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
            if (row >= 0) {
                forward(source ? core::window_event("mis1") : core::window_event("mis2"), row,
                        source);
            }
            break;
        }
        default:
            break;
    }
}

LRESULT ConverterWindow::colour_static(HDC context, HWND control) {
    const auto id = control_of_command(GetDlgCtrlID(control));
    if (!id) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    const ControlColours colours = control_colours(core::design_of(*id));
    HBRUSH& brush = brushes_[core::index_of(*id)];
    if (brush == nullptr) brush = CreateSolidBrush(colours.background);
    SetTextColor(context, colours.text);
    SetBkColor(context, colours.background);
    return reinterpret_cast<LRESULT>(brush);
}

// A frame is filled with the face colour on the window's grey; a group box fills nothing itself.
LRESULT CALLBACK ConverterWindow::frame_procedure(HWND frame, UINT message, WPARAM w, LPARAM l,
                                                  UINT_PTR, DWORD_PTR) {
    if (message != WM_ERASEBKGND) return DefSubclassProc(frame, message, w, l);
    RECT inside{};
    GetClientRect(frame, &inside);
    FillRect(reinterpret_cast<HDC>(w), &inside, GetSysColorBrush(COLOR_BTNFACE));
    return 1;
}

LRESULT CALLBACK ConverterWindow::calcola_procedure(HWND control, UINT message, WPARAM w, LPARAM l,
                                                    UINT_PTR, DWORD_PTR self) {
    if (message == WM_GETDLGCODE) return keys_wanted(l, DefSubclassProc(control, message, w, l));
    if ((message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) &&
        reinterpret_cast<ConverterWindow*>(self)->key_on_calcola(message, w)) {
        return 0;
    }
    return DefSubclassProc(control, message, w, l);
}

LRESULT CALLBACK ConverterWindow::unit_list_procedure(HWND control, UINT message, WPARAM w,
                                                      LPARAM l, UINT_PTR, DWORD_PTR self) {
    if (message == WM_GETDLGCODE) return keys_wanted(l, DefSubclassProc(control, message, w, l));
    if ((message == WM_KEYDOWN || message == WM_CHAR) &&
        reinterpret_cast<ConverterWindow*>(self)->key_on_unit_list(control, message, w)) {
        return 0;
    }
    return DefSubclassProc(control, message, w, l);
}

// Every key on calcola is used up here, Enter and the space bar included: the model's key-press
// handler presses the button itself, so the button's own key handling must not press it again.
bool ConverterWindow::key_on_calcola(UINT message, WPARAM key) {
    if (key == VK_TAB) return false;
    if (message == WM_KEYDOWN) {
        forward(core::window_event("keydown"), static_cast<int>(key));
    } else if (message == WM_CHAR && !model_.closed() && is_typed_character(key)) {
        forward(core::window_event("keypress"), static_cast<int>(key));
    }
    return true;
}

// Digit keys and the letter C are taken by the model's key-down handler; every other typed
// character is handled by the model too, so that nothing is typed into the list and the list
// does not jump to a row by its first letter. The keys that type nothing (Up, Down, Page Up, ...)
// reach the list. Both send the focus to calcola, and a dropped-down list closes.
bool ConverterWindow::key_on_unit_list(HWND list, UINT message, WPARAM key) {
    if (key == VK_TAB) return false;
    const bool source = list == control_window(ControlId::Mis1);
    if (message == WM_CHAR && std::exchange(list_took_key_, false)) return false;
    // A dropped-down list keeps the keys that choose a row; a typed character is handled as on
    // the closed list.
    if (message == WM_KEYDOWN && SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) && chooses_row(key)) {
        list_took_key_ = key == VK_RETURN || key == VK_ESCAPE;
        return false;
    }
    if (message == WM_KEYDOWN) {
        if (!(source ? core::window_event("keydown_mis1") : core::window_event("keydown_mis2"))
                 .run(model_, static_cast<int>(key))) {
            return false;
        }
        SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
        after_event();
        return true;
    }
    if (!is_typed_character(key)) return false;
    SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
    forward(source ? core::window_event("keypress_mis1") : core::window_event("keypress_mis2"),
            static_cast<int>(key));
    return true;
}

}  // namespace vantile::win
