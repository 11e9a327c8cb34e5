#pragma once

#include <string_view>

#include "platform/ports.h"

namespace vantile::platform {

// Places the program's top-level windows, found by their object name ("Form28"), with
// place_window. The keyboard focus stays where it was: a window that was the active one is
// active again afterwards. Needs a QApplication.
class QtWindowPlacement : public WindowPlacement {
  public:
    void place(std::string_view window, bool topmost) override;
    // Not on Wayland, which leaves the stacking of windows to the compositor.
    bool can_keep_on_top() const override;
};

}  // namespace vantile::platform
