/*
 * Narrows menu bar entries: each entry's size is its contents plus a fixed padding, without the
 * style's own entry margins, and each entry is drawn inside that padding.
 */
#include "ui/narrow_menu_bar_style.h"

#include <QStyleOptionMenuItem>

namespace vantile::ui {

namespace {

// A text 40 by 16 pixels gives an entry 46 by 20.
constexpr QMargins kItemPadding(3, 2, 3, 2);

}  // namespace

QSize NarrowMenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                           const QSize& size, const QWidget* widget) const {
    if (type == CT_MenuBarItem) return size.grownBy(kItemPadding);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void NarrowMenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element == CE_MenuBarItem) {
        // An option of another type falls through to the unchanged drawing below.
        if (const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem inner(*entry);
            inner.rect = entry->rect.marginsRemoved(kItemPadding);
            QProxyStyle::drawControl(element, &inner, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace vantile::ui
