#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/control_id.h"
#include "shared/rect.h"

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

// One control of the converter window as designed: its id and name, kind, built-in caption,
// place inside its parent, whether it shows at start, and its parent (a frame or a menu; none for
// the window or the menu bar).
struct ControlDesign {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    std::string_view caption;
    shared::Rect rect;
    bool visible = true;
    std::optional<ControlId> parent = std::nullopt;
};

// The converter window, 4590 x 5145 twips, grey (#808080), placed at 90, 900.
inline constexpr shared::Rect kForm28Rect{90, 900, 4590, 5145};
inline constexpr int kForm28BackgroundRgb = 0x808080;
inline constexpr int kResultDisplayRgb = 0xFFFFC0;  // light yellow
inline constexpr int kUnitLabelRgb = 0x008000;      // green text of Label3 and Label4

// The controls and menus of the converter window in the order of their ids: parents before
// children, menus in menu order.
std::span<const ControlDesign> form28_design();
const ControlDesign& design_of(ControlId id);
// The control with a design name ("Option3(4)"); throws std::out_of_range for any other name.
ControlId control_named(std::string_view name);

// The places between which the window moves its displays and buttons, in twips. A binary source
// or target needs the longer display of the binary layout; every category change returns to the
// decimal layout.
namespace layout {
inline constexpr int kDisplayWidth = 1935;  // num_da and Num_a
inline constexpr int kBinaryDisplayWidth = 3600;
inline constexpr int kEntryButtonsTop = 2280;  // incolla and dec
inline constexpr int kBinaryEntryButtonsTop = 2000;
inline constexpr int kResultRowTop = 4440;  // Num_a, calcola and copia
inline constexpr int kBinaryResultTop = 4480;
inline constexpr int kBinaryResultButtonsTop = 4180;
inline constexpr int kTargetLabelsTop = 4160;  // Label2 and Label4
inline constexpr int kBinaryTargetLabelsTop = 4240;
}  // namespace layout

}  // namespace vantile::core
