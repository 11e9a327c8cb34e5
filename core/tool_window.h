#pragma once

#include <string>
#include <string_view>

#include "core/form_design.h"

namespace vantile::core {

// A control of the keyboard-help or the about window: its text, place and size in twips inside
// the window, and whether it shows.
struct WindowControl {
    std::string_view name;
    std::string text;
    shared::Rect rect;
    bool visible = true;
};

}  // namespace vantile::core
