/*
 * Lets the application style hand out the menu and tool bar extension button icons as placeholders
 * that fetch the base style's icon on first use. standardIcon answers every other icon, and any
 * request carrying a style option, from the proxied style at once. For an extension icon without
 * an option, it keeps the base style and a layout direction and returns an icon backed by
 * DeferredIconEngine.
 */
#include "ui/lazy_icon_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace vantile::ui {

namespace {

// An icon that asks a style for the real one the first time it is drawn or measured. Until then
// it counts as an icon that is there, as the styles' extension icons are.
class DeferredIconEngine : public QIconEngine {
  public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap standard_icon,
                       Qt::LayoutDirection direction)
        : style_(style), standard_icon_(standard_icon), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Each drawing and measuring override goes through icon(), so whichever is called first
        // fetches the real icon.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Before the fetch the icon counts as not null without fetching; after it, it is null only
    // when the style gave a null icon.
    bool isNull() override { return resolved_ && icon_.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // A clone copies the fetched icon and the resolved flag, so a clone made after first use does
    // not fetch again, and one made before fetches for itself.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& icon() {
        // The QPointer becomes null if the style is destroyed; the icon then resolves to an empty
        // QIcon.
        if (!resolved_ && style_ != nullptr) {
            QStyleOption option;
            option.direction = direction_;
            icon_ = style_->standardIcon(standard_icon_, &option);
        }
        // Set even when nothing was fetched, so the style is asked at most once.
        resolved_ = true;
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap standard_icon_;
    Qt::LayoutDirection direction_;
    QIcon icon_;
    bool resolved_ = false;
};

bool is_extension_button(QStyle::StandardPixmap standard_icon) {
    return standard_icon == QStyle::SP_ToolBarHorizontalExtensionButton ||
           standard_icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

QIcon LazyIconStyle::standardIcon(StandardPixmap standard_icon, const QStyleOption* option,
                                  const QWidget* widget) const {
    // A request with an option is answered now: the option lives only during the call.
    if (option != nullptr || !is_extension_button(standard_icon)) {
        return QProxyStyle::standardIcon(standard_icon, option, widget);
    }
    const Qt::LayoutDirection direction =
        widget != nullptr ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    // The engine later asks the base style, passing an option that carries this direction.
    return QIcon(new DeferredIconEngine(baseStyle(), standard_icon, direction));
}

}  // namespace vantile::ui
