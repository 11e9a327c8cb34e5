/*
 * Decides whether to ask Qt for X11: yes only when QT_QPA_PLATFORM is empty, WAYLAND_DISPLAY and
 * DISPLAY are both non-empty, and no argument is exactly -platform or --platform.
 */
#include "app/display_platform.h"

#include <algorithm>

namespace vantile::app {

namespace {

// Qt takes its options with one dash or two.
constexpr std::string_view kPlatformOptions[] = {"-platform", "--platform"};

bool names_a_platform(std::span<const std::string_view> arguments) {
    return std::ranges::any_of(arguments, [](std::string_view argument) {
        // Whole-argument match only, so a joined form such as -platform=xcb is not seen as naming
        // a platform.
        return std::ranges::find(kPlatformOptions, argument) != std::end(kPlatformOptions);
    });
}

}  // namespace

bool goes_through_x11(std::string_view qt_qpa_platform, std::string_view wayland_display,
                      std::string_view display, std::span<const std::string_view> arguments) {
    return qt_qpa_platform.empty() && !wayland_display.empty() && !display.empty() &&
           !names_a_platform(arguments);
}

}  // namespace vantile::app
