#include "win/control_windows.h"

#include <commctrl.h>

namespace vantile::win {
namespace {

using core::ControlKind;

// The green unit names stay readable on a light face whatever the system's face colour.
constexpr COLORREF kLightFace = RGB(0xF0, 0xF0, 0xF0);

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;
// Texts shown as they are: an "&" in a unit name or a display is no access key.
constexpr DWORD kPlainStatic = SS_NOPREFIX | SS_CENTERIMAGE;

}  // namespace

ControlClass control_class(const core::ControlDesign& design) {
    switch (design.kind) {
        case ControlKind::frame:
            return {WC_BUTTONW, kChild | BS_GROUPBOX};
        case ControlKind::option_button:
            return {WC_BUTTONW, kChild | WS_TABSTOP | BS_RADIOBUTTON};
        case ControlKind::label:
            return {WC_STATICW, kChild | kPlainStatic | SS_LEFT};
        case ControlKind::button:
            return {WC_BUTTONW, kChild | WS_TABSTOP | BS_PUSHBUTTON};
        case ControlKind::unit_list:
            return {WC_COMBOBOXW, kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST};
        case ControlKind::input_display:
        case ControlKind::result_display:
            return {WC_STATICW, kChild | kPlainStatic | SS_RIGHT | WS_BORDER};
        case ControlKind::menu:
        case ControlKind::menu_entry:
            break;
    }
    return {nullptr, 0};
}

ControlColours control_colours(const core::ControlDesign& design) {
    switch (design.kind) {
        case ControlKind::input_display:
            return {GetSysColor(COLOR_WINDOWTEXT), RGB(0xFF, 0xFF, 0xFF)};
        case ControlKind::result_display:
            return {GetSysColor(COLOR_WINDOWTEXT), designed_colour(core::kResultDisplayRgb)};
        case ControlKind::label:
            if (design.name == "Label3" || design.name == "Label4") {
                return {designed_colour(core::kUnitLabelRgb), kLightFace};
            }
            break;
        default:
            break;
    }
    return {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE)};
}

void fit_closed_height(HWND list, int height) {
    // The list is as high as its field and borders. The field's height is corrected by what the
    // list's height still misses, measured after each change: a system may round it to its font,
    // and Wine adds two pixels to the height it is given.
    auto field = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, -1, 0));
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT closed{};
        GetWindowRect(list, &closed);
        const int difference = height - (closed.bottom - closed.top);
        if (difference == 0 || field + difference <= 0) return;
        field += difference;
        SendMessageW(list, CB_SETITEMHEIGHT, -1, field);
    }
}

}  // namespace vantile::win
