#pragma once

#include "platform/ports.h"

namespace vantile::platform {

// The system clipboard as Unicode text (CF_UNICODETEXT); the program's UTF-8 is converted at the
// boundary. A clipboard held open by another program is left as it is, as a failed copy.
class WindowsClipboard : public Clipboard {
  public:
    void clear() override;
    void set_text(const std::string& text) override;
    std::optional<std::string> text() const override;
};

}  // namespace vantile::platform
