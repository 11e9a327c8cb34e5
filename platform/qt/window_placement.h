#pragma once

#include <QRect>

class QWidget;

namespace vantile::platform {

// Puts a window into the topmost band (`topmost`) or takes it out, places it at `rect` (logical
// pixels: the frame's top-left corner and the client size) and shows it without activating it,
// so the keyboard focus stays where it is.
void place_window(QWidget* window, bool topmost, QRect rect);

}  // namespace vantile::platform
