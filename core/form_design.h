#pragma once

#include <span>
#include <string_view>

namespace vantile::core {

enum class ControlKind {
    frame,
    option_button,
    label,
    button,
    unit_list,
    input_display,
    result_display,
    menu,
    menu_entry,
};

// Position and size in twips. A label with width 0 sizes itself to its text.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One control of a window as designed: its name, kind, built-in caption, place inside its
// parent, whether it shows at start, and its parent (a frame or a menu; empty for the window or
// the menu bar).
struct ControlDesign {
    std::string_view name;
    ControlKind kind;
    std::string_view caption;
    Rect rect;
    bool visible = true;
    std::string_view parent = {};
};

// The converter window, 4590 x 5145 twips, grey (#808080), placed at 90, 900.
inline constexpr Rect kForm28Rect{90, 900, 4590, 5145};
inline constexpr int kForm28BackgroundRgb = 0x808080;
inline constexpr int kResultDisplayRgb = 0xFFFFC0;  // light yellow
inline constexpr int kUnitLabelRgb = 0x008000;      // green text of Label3 and Label4

// The controls and menus of the converter window, parents before children, menus in menu order.
std::span<const ControlDesign> form28_design();

}  // namespace vantile::core
