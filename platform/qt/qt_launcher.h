#pragma once

#include <string_view>

#include "platform/ports.h"

namespace vantile::platform {

// Opens help documents of the program's data folder with the desktop's viewer and starts a
// calculator (platform/calculator.h). Needs a QGuiApplication.
class QtLauncher : public Launcher {
  public:
    // Does nothing when the document is not found or no viewer starts.
    void open_help(std::string_view document) override;
    void start_calculator() override;
};

}  // namespace vantile::platform
