#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOption>
#include <QtTest>
#include <memory>

#include "tests/ui/test_suites.h"
#include "ui/lazy_icon_style.h"
#include "ui/narrow_menu_bar_style.h"

namespace {

// The desktop's style, counting the standard icons asked of it.
class CountingStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap standard_icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++requests;
        return QProxyStyle::standardIcon(standard_icon, option, widget);
    }

    mutable int requests = 0;
};

// A window with the converter window's font and menu bar entries.
std::unique_ptr<QMainWindow> window_with_menus() {
    auto window = std::make_unique<QMainWindow>();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    window->setFont(font);
    for (const char* title : {"&MENU", "S&uono", "&Tastiera", "&Ingombro", "Van&tile", "&Notes"}) {
        window->menuBar()->addMenu(QString::fromUtf8(title));
    }
    window->resize(306, 100);
    return window;
}

struct MenuBarLook {
    QList<QRect> entries;
    QImage idle;
    QImage highlighted;  // the second entry, as under the mouse
};

MenuBarLook look_of(QMenuBar* bar) {
    MenuBarLook look;
    for (QAction* action : bar->actions()) look.entries.append(bar->actionGeometry(action));
    look.idle = bar->grab().toImage();
    bar->setActiveAction(bar->actions().at(1));
    look.highlighted = bar->grab().toImage();
    bar->setActiveAction(nullptr);
    return look;
}

}  // namespace

class StylesTest : public QObject {
    Q_OBJECT

  private slots:
    // The narrow entries are the design's: as a style sheet padding each entry with 2 pixels above
    // and below and 3 on either side makes them, in place, size and pixels.
    void narrow_menu_bar_entries_look_as_padded_ones() {
        auto padded = window_with_menus();
        padded->menuBar()->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 2px 3px; }"));
        padded->show();
        auto narrow = window_with_menus();
        vantile::ui::NarrowMenuBarStyle style;
        narrow->menuBar()->setStyle(&style);
        narrow->show();
        QVERIFY(QTest::qWaitForWindowExposed(padded.get()));
        QVERIFY(QTest::qWaitForWindowExposed(narrow.get()));

        const MenuBarLook expected = look_of(padded->menuBar());
        const MenuBarLook actual = look_of(narrow->menuBar());
        QCOMPARE(actual.entries, expected.entries);
        QCOMPARE(actual.idle, expected.idle);
        QCOMPARE(actual.highlighted, expected.highlighted);
        QVERIFY(actual.highlighted != actual.idle);
    }

    void extension_icons_are_read_when_first_drawn_data() {
        QTest::addColumn<QStyle::StandardPixmap>("standard_icon");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("horizontal, left to right")
            << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight;
        QTest::newRow("horizontal, right to left")
            << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft;
        QTest::newRow("vertical, left to right")
            << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight;
    }

    // A menu bar asks for its extension icon when it is made; the icon is read only when drawn,
    // and then it is the desktop style's own, for the widget's direction.
    void extension_icons_are_read_when_first_drawn() {
        QFETCH(QStyle::StandardPixmap, standard_icon);
        QFETCH(Qt::LayoutDirection, direction);
        auto* base = new CountingStyle;
        vantile::ui::LazyIconStyle style(base);
        QWidget widget;
        widget.setLayoutDirection(direction);

        const QIcon icon = style.standardIcon(standard_icon, nullptr, &widget);
        QVERIFY(!icon.isNull());
        QCOMPARE(base->requests, 0);

        const QImage drawn = icon.pixmap(16, 16).toImage();
        QCOMPARE(base->requests, 1);
        QStyleOption option;
        option.direction = direction;
        const QImage own =
            base->QProxyStyle::standardIcon(standard_icon, &option).pixmap(16, 16).toImage();
        QVERIFY(!own.isNull());
        QCOMPARE(drawn, own);
        icon.pixmap(16, 16);
        QCOMPARE(base->requests, 1);
    }

    // Other icons, and any request that comes with an option, are read at once.
    void other_icons_are_read_at_once() {
        auto* base = new CountingStyle;
        vantile::ui::LazyIconStyle style(base);
        QStyleOption option;
        style.standardIcon(QStyle::SP_DirIcon);
        QCOMPARE(base->requests, 1);
        style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        QCOMPARE(base->requests, 2);
    }
};

VANTILE_UI_SUITE(styles, StylesTest);

#include "styles_test.moc"
