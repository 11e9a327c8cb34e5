#pragma once

#include <span>
#include <string_view>

namespace vantile::app {

// Whether the window should go through X11 although the desktop speaks Wayland: where XWayland
// runs beside the Wayland session (WAYLAND_DISPLAY and DISPLAY both set), since Wayland lets no
// client keep its window above the others or put it at a place, and the windows' design does
// both. The user's own choice of a platform (QT_QPA_PLATFORM, or -platform among the arguments)
// always stands. Each variable is its value, or empty when unset.
bool goes_through_x11(std::string_view qt_qpa_platform, std::string_view wayland_display,
                      std::string_view display, std::span<const std::string_view> arguments);

}  // namespace vantile::app
