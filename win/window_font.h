#pragma once

#include <windows.h>

namespace vantile::win {

// The font of the windows' controls at a DPI: the system's dialog font, by default at 8 points,
// the size the designs' layouts are made for, optionally bold. Owns its GDI font.
class WindowFont {
  public:
    WindowFont() = default;
    static constexpr double kPointSize = 8;
    WindowFont(int dpi, bool bold, double point_size = kPointSize);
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
