#pragma once

#include <QRect>

#include "core/form_design.h"
#include "ui/twips.h"

namespace vantile::ui {

// A design rectangle in twips as logical pixels.
inline QRect twips_rect_to_pixels(const shared::Rect& rect) {
    return {twips_to_pixels(rect.left), twips_to_pixels(rect.top), twips_to_pixels(rect.width),
            twips_to_pixels(rect.height)};
}

}  // namespace vantile::ui
