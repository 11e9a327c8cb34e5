#pragma once

#include <optional>
#include <string>

#include "platform/ports.h"

namespace vantile::platform {

// The system clipboard as plain text (UTF-8). Needs a QGuiApplication.
class QtClipboard : public Clipboard {
  public:
    void clear() override;
    void set_text(const std::string& text) override;
    // Nothing when the clipboard offers no text/plain, also when it holds other data.
    std::optional<std::string> text() const override;
};

}  // namespace vantile::platform
