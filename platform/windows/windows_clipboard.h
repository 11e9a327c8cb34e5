#pragma once

#include "platform/ports.h"

namespace vantile::platform {

// The system clipboard as Unicode text (CF_UNICODETEXT); the program's UTF-8 with LF line breaks
// is converted at the boundary to UTF-16 with CR LF, and back. A clipboard held open by another
// program is left as it is, as a failed copy.
class WindowsClipboard : public Clipboard {
  public:
    void clear() override;
    void set_text(const std::string& text) override;
    std::optional<std::string> text() const override;
};

}  // namespace vantile::platform
