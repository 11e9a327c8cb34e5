#pragma once

class QWidget;

namespace vantile::ui {

// Assistive technology takes a top-level plain widget for a bare client area (a "filler"), which a
// screen reader does not announce as a window. Called first in the constructor of such a window,
// it gives the window's class the role of a window, read out with the window's caption.
void announce_as_window(QWidget* window);

}  // namespace vantile::ui
