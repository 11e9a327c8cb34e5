/*
 * Creates and owns a GDI font in the dialog face, scaled from points to a DPI. Move assignment
 * swaps the handles, so the moved-from object deletes the old font.
 */
#include "win/window_font.h"

#include <cmath>
#include <utility>

namespace vantile::win {
namespace {

constexpr double kPointsPerInch = 72;

}  // namespace

WindowFont::WindowFont(int dpi, bool bold, double point_size)
    : font_(CreateFontW(-static_cast<int>(std::lround(point_size * dpi / kPointsPerInch)), 0, 0, 0,
                        bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg 2")) {}

WindowFont::~WindowFont() {
    if (font_ != nullptr) DeleteObject(font_);
}

WindowFont& WindowFont::operator=(WindowFont&& other) noexcept {
    std::swap(font_, other.font_);
    return *this;
}

}  // namespace vantile::win
