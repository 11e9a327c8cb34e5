#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace vantile::ui {

// The design's texts are black unless it says otherwise.
inline constexpr QRgb kDesignedTextRgb = 0x000000;
// The light face colour on which the design's green unit labels are readable.
inline constexpr QRgb kLightFaceRgb = 0xF0F0F0;

// Paints a widget's background role (Window or Base) with a colour of the design and sets the
// text role that goes with it (WindowText or Text) too, so that the theme's text colour never
// lands on a colour of the design: light text of a dark theme on the light yellow display, or
// dark text of a light theme on a dark colour. Children inherit both.
void set_designed_colours(QWidget* widget, QPalette::ColorRole background, QColor fill,
                          QColor text = QColor(kDesignedTextRgb));

}  // namespace vantile::ui
