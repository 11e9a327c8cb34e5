/*
 * Checks the Qt clipboard port and the window placement port against the real application
 * clipboard and a real widget. `QtClipboard` must round-trip non-ASCII text through std::string,
 * give no text when the clipboard holds only another format, and give none after `clear`.
 * `place_window` must show the window, set or drop the stay-on-top flag, and apply the given
 * rectangle.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <QtTest>

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/window_placement.h"
#include "tests/ui/test_suites.h"

class QtPortsTest : public QObject {
    Q_OBJECT

  private slots:
    void clipboard_gives_plain_text_only() {
        vantile::platform::QtClipboard clipboard;
        // Tests the conversion of "ß" both ways between std::string and QString.
        clipboard.set_text("Wert zu groß");
        QCOMPARE(QString::fromStdString(clipboard.text().value_or("<no text>")),
                 QStringLiteral("Wert zu groß"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Wert zu groß"));

        auto* image_only = new QMimeData;
        image_only->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
        // Sets a source with only an image format directly on the clipboard; the port must then
        // report no text.
        QGuiApplication::clipboard()->setMimeData(image_only);
        QVERIFY(!clipboard.text().has_value());

        clipboard.set_text("1.5");
        clipboard.clear();
        QVERIFY(!clipboard.text().has_value());
    }

    void place_window_moves_between_the_bands() {
        QWidget window;
        vantile::platform::place_window(&window, true, QRect(10, 20, 100, 50));
        QVERIFY(window.isVisible());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window.pos(), QPoint(10, 20));
        QCOMPARE(window.size(), QSize(100, 50));

        // A second call with false removes the stay-on-top flag and moves and resizes the window
        // to the new rectangle.
        vantile::platform::place_window(&window, false, QRect(30, 40, 120, 60));
        QVERIFY(window.isVisible());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window.pos(), QPoint(30, 40));
        QCOMPARE(window.size(), QSize(120, 60));
    }
};

VANTILE_UI_SUITE(qt_ports, QtPortsTest);

#include "qt_ports_test.moc"
