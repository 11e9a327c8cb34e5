/*
 * Checks that every text in the program's windows and dialogs meets WCAG's contrast of 4.5 against
 * the colour it is drawn on, under Fusion's light palette and under a dark palette. contrast
 * follows WCAG's relative-luminance formula, and background_under and text_colour_of pick, for
 * each kind of widget, the palette roles that stand for ground and text. unreadable_texts walks a
 * window's descendants and joins the failures into one string, so a failing QCOMPARE names each
 * offending widget with its colours and ratio. The test opens the windows through Program and
 * checks three note dialogs while they are shown. cleanup restores the style and palette saved by
 * initTestCase.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/ui/program_windows.h"
#include "tests/ui/test_suites.h"
#include "ui/notes_window.h"

namespace {

using vantile::shared::ProgramState;
using vantile::test_support::on_next_modal;

// WCAG's least contrast for normal text.
constexpr double kLeastContrast = 4.5;

// Each sRGB channel, from 0 to 1, is linearised, then the three are weighted and summed: white
// gives 1.0 and black 0.0.
double relative_luminance(QColor colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The ratio does not depend on argument order and runs from 1 to 21; black on white is (1 + 0.05)
// / (0 + 0.05) = 21.
double contrast(QColor first, QColor second) {
    const double a = relative_luminance(first);
    const double b = relative_luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour a widget's text is drawn on: a push button paints its own face, a list or text box
// its base; other texts lie on the nearest widget that fills its background (or the window).
QColor background_under(const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget) != nullptr)
        return widget->palette().color(QPalette::Button);
    if (qobject_cast<const QComboBox*>(widget) != nullptr ||
        qobject_cast<const QAbstractScrollArea*>(widget) != nullptr)
        return widget->palette().color(QPalette::Base);
    // The walk starts at the widget itself. The first widget that fills its background, or the
    // top-level window, supplies the ground in its own background role.
    for (const QWidget* under = widget; under != nullptr; under = under->parentWidget()) {
        if (under->autoFillBackground() || under->isWindow())
            return under->palette().color(under->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

// Matches background_under role for role: ButtonText for push buttons, Text for combo boxes and
// scroll areas, and the widget's foreground role for everything else.
QColor text_colour_of(const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget) != nullptr)
        return widget->palette().color(QPalette::ButtonText);
    if (qobject_cast<const QComboBox*>(widget) != nullptr ||
        qobject_cast<const QAbstractScrollArea*>(widget) != nullptr)
        return widget->palette().color(QPalette::Text);
    return widget->palette().color(widget->foregroundRole());
}

// Labels, buttons and group boxes count only when their text or title is not empty. Combo boxes
// and scroll areas count whatever they hold.
bool shows_text(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().isEmpty();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return !frame->title().isEmpty();
    return qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
}

// Each text of a window (and of the windows it owns) whose colour is too close to its ground:
// "window/name: text on ground (contrast)", separated by "; ".
QString unreadable_texts(const QWidget* window) {
    QStringList unreadable;
    // findChildren searches recursively, so nested widgets and widgets of owned windows are all
    // checked.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Qt's internal widgets, whose object names start with qt_, are skipped.
        if (!shows_text(widget) || widget->objectName().startsWith(QLatin1String("qt_"))) continue;
        const QColor text = text_colour_of(widget);
        const QColor ground = background_under(widget);
        const double ratio = contrast(text, ground);
        if (ratio < kLeastContrast) {
            // Each entry names the widget's window and the widget itself, gives both colours as
            // #rrggbb and the ratio with two decimals.
            unreadable.append(QStringLiteral("%1/%2: %3 on %4 (%5)")
                                  .arg(widget->window()->objectName(), widget->objectName(),
                                       text.name(), ground.name())
                                  .arg(ratio, 0, 'f', 2));
        }
    }
    return unreadable.join(QStringLiteral("; "));
}

// Light text, #EEEEEE, on dark grounds for each role that the checks read.
QPalette dark_palette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// Every window of the program with the windows it opens, on in-memory ports.
class Program : public vantile::test_support::ProgramWindows<> {
  public:
    // Finds the menu action by object name on form28 and triggers it; the test uses this to open
    // the windows before collecting their texts.
    void trigger(const char* entry) const {
        form28->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
    }

    // The texts too close to their ground in a modal dialog that `open` shows.
    QString unreadable_in_dialog(const std::function<void()>& open) const {
        // This text stays if no modal dialog appears, so the caller's comparison fails with a
        // message that says why.
        QString unreadable = QStringLiteral("the dialog did not open");
        // The handler is registered before open() runs, so it is in place when the dialog appears.
        // It records the dialog's failures and closes the dialog, which lets open() return.
        on_next_modal([&unreadable](QWidget* dialog) {
            unreadable = unreadable_texts(dialog);
            dialog->close();
        });
        open();
        return unreadable;
    }
};

}  // namespace

class ColoursTest : public QObject {
    Q_OBJECT

  private slots:
    // Saves the style name and palette before any row changes them.
    void initTestCase() {
        style_ = QApplication::style()->name();
        palette_ = QApplication::palette();
    }
    // Runs after each row, so Fusion and the dark palette do not carry over into later tests.
    void cleanup() {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
    }

    void every_text_is_readable_on_its_ground_data() {
        QTest::addColumn<QPalette>("theme");
        QTest::newRow("light Fusion theme") << QApplication::style()->standardPalette();
        QTest::newRow("dark Fusion theme") << dark_palette();
    }
    void every_text_is_readable_on_its_ground() {
        QFETCH(QPalette, theme);
        // Fusion is set first and the row's palette after it, so the palette in force is the
        // row's.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(theme);
        Program program;
        // The three entries open further windows before any texts are collected, so their widgets
        // are included in the checks.
        program.trigger("tastiera");
        program.trigger("vant");
        program.trigger("note");
        QCOMPARE(unreadable_texts(program.form28.get()), QString());
        QCOMPARE(unreadable_texts(program.notes->form3()), QString());
        // Each dialog is checked while it is open and then closed by the handler.
        QCOMPARE(program.unreadable_in_dialog([&program] { program.notes->show_open_dialog(); }),
                 QString());
        QCOMPARE(program.unreadable_in_dialog([&program] { program.notes->show_save_dialog(); }),
                 QString());
        QCOMPARE(program.unreadable_in_dialog([&program] { program.notes->show_error_window(); }),
                 QString());
    }

  private:
    QString style_;
    QPalette palette_;
};

VANTILE_UI_SUITE(colours, ColoursTest);

#include "colours_test.moc"
