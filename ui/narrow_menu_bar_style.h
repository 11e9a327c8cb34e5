#pragma once

#include <QProxyStyle>

namespace vantile::ui {

// The style of the converter window's menu bar: the desktop's own style with narrow entries, each
// as wide as its text and 3 pixels on either side, and 2 pixels above and below it, so that the
// whole menu bar fits the width of the small window. A highlighted entry is coloured within the
// text's own rectangle.
class NarrowMenuBarStyle : public QProxyStyle {
  public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace vantile::ui
