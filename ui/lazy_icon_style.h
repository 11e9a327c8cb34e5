#pragma once

#include <QProxyStyle>

namespace vantile::ui {

// The application's style: the desktop's own style, except that the extension buttons' icons
// (the arrow a menu bar or tool bar shows when its entries do not fit) are read from their image
// files only when first drawn. Every menu bar makes that icon when it is made; reading it looks
// through the image format plugins and loads each of them, which the converter window, whose menu
// bar always fits, never needs.
class LazyIconStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standard_icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace vantile::ui
