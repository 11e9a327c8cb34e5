/*
 * Applies a design's background and text colours to one widget's palette.
 */
#include "ui/designed_colours.h"

#include <QWidget>

namespace vantile::ui {

void set_designed_colours(QWidget* widget, QPalette::ColorRole background, QColor fill,
                          QColor text) {
    QPalette palette = widget->palette();
    palette.setColor(background, fill);
    // Base pairs with Text; every other role, Window included, pairs with WindowText.
    palette.setColor(background == QPalette::Base ? QPalette::Text : QPalette::WindowText, text);
    widget->setPalette(palette);
    if (background == QPalette::Window) widget->setAutoFillBackground(true);
}

}  // namespace vantile::ui
