#pragma once

#include <windows.h>

namespace vantile::win {

// The font of the window's controls at a DPI: the system's dialog font at 8 points, the size the
// design's layout is made for, optionally bold. Owns its GDI font.
class WindowFont {
  public:
    WindowFont() = default;
    WindowFont(int dpi, bool bold);
    ~WindowFont();
    WindowFont(WindowFont&& other) noexcept : font_(other.font_) { other.font_ = nullptr; }
    WindowFont& operator=(WindowFont&& other) noexcept;
    WindowFont(const WindowFont&) = delete;
    WindowFont& operator=(const WindowFont&) = delete;

    HFONT get() const { return font_; }

  private:
    HFONT font_ = nullptr;
};

}  // namespace vantile::win
