#pragma once

#include "platform/ports.h"

namespace vantile::platform {

// Moves the program's windows between the topmost band and the normal one with SetWindowPos. A
// window is found by its window class, which each view registers under its type name ("Form28").
class WindowsWindowPlacement : public WindowPlacement {
  public:
    void place(std::string_view window, bool topmost) override;
};

}  // namespace vantile::platform
