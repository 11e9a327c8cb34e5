/*
 * Tests the converter window's keyboard-help and about tool windows, the always-on-top and
 * "ingombro" toggles, and the names given to assistive technology. `Window` builds the converter
 * on in-memory ports with the real Qt window placement, shows and activates it, and opens tool
 * windows by triggering menu actions by object name. Tool windows are found as children of the
 * converter form, so they exist only after their action has been triggered. `label_names` and
 * `unnamed_controls` read accessibility data back for the naming tests.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>

#include "core/memory_converter.h"
#include "platform/memory_ports.h"
#include "platform/qt/qt_window_placement.h"
#include "tests/ui/test_suites.h"
#include "tests/ui/unit_list_choice.h"
#include "ui/about_window.h"
#include "ui/converter_window.h"
#include "ui/keyboard_help_window.h"

namespace {

using vantile::core::ConverterModel;
using vantile::shared::ProgramState;
using vantile::ui::Form15;
using vantile::ui::Form28;
using vantile::ui::Form32;

// The converter window on in-memory ports and the Qt window placement, shown and active.
class Window : public vantile::core::MemoryConverter {
  public:
    // Italian is the default language. The constructor waits for activation, and `active` records
    // whether the window became active in time.
    explicit Window(const std::string& language = "it")
        : MemoryConverter({",", "."}, ProgramState{language}) {
        // Gives the model the real Qt placement, so tool window positions and the stay-on-top
        // flags reach real widgets.
        model.set_window_placement(&placement);
        form = std::make_unique<Form28>(model);
        form->show();
        form->activate();
        active = QTest::qWaitForWindowActive(form.get());
    }

    // The entry must name an existing QAction under the form; the result of `findChild` is used
    // without a check.
    void trigger(const char* entry) const {
        form->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
    }
    // Both lookups return null until the matching menu entry has opened the window.
    Form32* keyboard_help() const { return form->findChild<Form32*>(); }
    Form15* about() const { return form->findChild<Form15*>(); }
    QWidget* calcola() const { return form->findChild<QWidget*>(QStringLiteral("calcola")); }

    vantile::platform::QtWindowPlacement placement;
    std::unique_ptr<Form28> form;
    bool active = false;
};

// Finds a child of `window` by object name, or null if there is none.
template <class W>
W* child(QWidget* window, const char* name) {
    return window->findChild<W*>(QString::fromLatin1(name));
}

// The names of the labels that label `widget` for assistive technology.
QStringList label_names(QWidget* widget) {
    QStringList names;
    // Needs an accessible interface for `widget`; the result is dereferenced directly.
    const auto labels =
        QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
    // `relations` yields pairs of label interface and relation; only the label's accessible name
    // is kept, in the order given.
    for (const auto& [label, relation] : labels) names.append(label->text(QAccessible::Name));
    return names;
}

// The controls of a window that have no name for assistive technology. Windows inside it (the
// tool windows, the menus) are named by their captions.
QStringList unnamed_controls(QWidget* window) {
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Skips windows, children without an object name and Qt's own `qt_` children, so only the
        // program's named controls are checked.
        if (!widget->isWindow() && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(QLatin1String("qt_")) &&
            widget->accessibleName().isEmpty()) {
            unnamed.append(widget->objectName());
        }
    }
    return unnamed;
}

}  // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void keyboard_help_shows_on_top_without_taking_the_focus() {
        Window window;
        QVERIFY(window.active);
        window.trigger("tastiera");
        Form32* help = window.keyboard_help();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // Gives the window system time to move the focus, if it would, before the checks below.
        QTest::qWait(50);
        QVERIFY(help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(help->pos(), QPoint(318, 60));
        QCOMPARE(help->size(), QSize(106, 150));
        QCOMPARE(help->windowTitle(), QStringLiteral("Tastiera"));
        QCOMPARE(QApplication::activeWindow(), window.form.get());
        // The focus must stay on the converter's `calcola` control after the help window has
        // opened.
        QCOMPARE(QApplication::focusWidget(), window.calcola());
    }

    // With German, the edit `Text2` is shown and `Text1` hidden, and the button reads "EXIT".
    void keyboard_help_shows_the_key_list_of_its_language() {
        Window window("de");
        window.trigger("tastiera");
        Form32* help = window.keyboard_help();
        QVERIFY(help != nullptr);
        auto* english = child<QPlainTextEdit>(help, "Text2");
        QVERIFY(english->isVisible());
        QVERIFY(!child<QPlainTextEdit>(help, "Text1")->isVisible());
        // Index 5 is the sixth line of the shown list, split on newlines.
        QCOMPARE(english->toPlainText().split(QLatin1Char('\n')).at(5),
                 QStringLiteral("Paste\tp or i"));
        QCOMPARE(child<QPushButton>(help, "Command1")->text(), QStringLiteral("EXIT"));
    }

    void keyboard_help_shrinks_and_exit_closes_it() {
        Window window;
        window.trigger("tastiera");
        // The QPointer turns null once the window is deleted, which lets the test below wait for
        // Exit to delete it.
        QPointer<Form32> help = window.keyboard_help();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::mouseClick(child<QPushButton>(help, "Command2"), Qt::LeftButton);
        // `Command2` toggles the height between 15 and 150.
        QCOMPARE(help->height(), 15);
        QTest::mouseClick(child<QPushButton>(help, "Command2"), Qt::LeftButton);
        QCOMPARE(help->height(), 150);
        QTest::mouseClick(child<QPushButton>(help, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(help.isNull());
        // After closing, the model reports the help window as not loaded.
        QVERIFY(!window.model.form32().loaded());
        // Activation goes back to the converter asynchronously, so the test retries until it does.
        QTRY_COMPARE(QApplication::activeWindow(), window.form.get());
    }

    void about_window_shows_its_texts_and_ok_closes_it() {
        Window window("en");
        window.trigger("vant");
        QPointer<Form15> about = window.about();
        QVERIFY(about != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(about->windowTitle(), QStringLiteral("Vantile"));
        // The about window opens at this fixed position and size.
        QCOMPARE(about->pos(), QPoint(53, 140));
        QCOMPARE(about->size(), QSize(303, 263));
        auto* title = child<QLabel>(about, "Label1");
        QCOMPARE(title->text(), QStringLiteral("Vantile - Convertitore di misure"));
        QVERIFY(title->font().bold());
        QCOMPARE(child<QLabel>(about, "Label2")->text(),
                 QStringLiteral("Versione 5.10 - 1997 (32 bit)"));
        auto* ok = child<QPushButton>(about, "ok");
        QCOMPARE(ok->text(), QStringLiteral("O.K."));
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY(about.isNull());
        // As with the help window, the model reports the about window as unloaded once it is
        // deleted.
        QVERIFY(!window.model.form15().loaded());
    }

    // While piano is checked the about window keeps the converter in the topmost band, and
    // itself above it; afterwards both leave the band again.
    void about_window_follows_always_on_top() {
        Window window;
        // "piano" toggles the converter's stay-on-top flag; it is triggered again below to turn it
        // off.
        window.trigger("piano");
        QVERIFY(window.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        window.trigger("vant");
        QVERIFY(QTest::qWaitForWindowActive(window.about()));
        // The about window gains the flag after it opens, so the test retries.
        QTRY_VERIFY(window.about()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        window.trigger("piano");
        QVERIFY(!window.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The test activates the about window again before waiting for it to lose its flag.
        window.about()->activateWindow();
        QTRY_VERIFY(!window.about()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void ingombro_leaves_only_the_menu_bar_and_comes_back() {
        Window window;
        window.trigger("ingombro");
        // The central widget collapses to height 0 and returns to 343 on the second trigger.
        QCOMPARE(window.form->centralWidget()->height(), 0);
        window.trigger("ingombro");
        QCOMPARE(window.form->centralWidget()->height(), 343);
    }

    void every_control_is_named_in_the_current_language() {
        Window window;
        window.trigger("tastiera");
        window.trigger("vant");
        QVERIFY(window.about() != nullptr);
        // The switch to English comes after both tool windows are open, so their names must be
        // updated in place.
        window.trigger("lin_en");
        for (QWidget* form : {static_cast<QWidget*>(window.form.get()),
                              static_cast<QWidget*>(window.keyboard_help()),
                              static_cast<QWidget*>(window.about())}) {
            // Joining the names gives an empty string only if every control is named; otherwise
            // the failure shows which ones are not.
            QCOMPARE(unnamed_controls(form).join(QLatin1Char(' ')), QString());
        }
        QCOMPARE(child<QWidget>(window.form.get(), "x_y")->accessibleName(),
                 QStringLiteral("Swap the units"));
        // Only a non-empty description is required for this button, not a given text.
        QVERIFY(
            !child<QWidget>(window.form.get(), "Command1(10)")->accessibleDescription().isEmpty());
        QCOMPARE(child<QWidget>(window.keyboard_help(), "Command2")->accessibleName(),
                 QStringLiteral("Shrink or restore"));
        QCOMPARE(child<QWidget>(window.about(), "ok")->accessibleDescription(),
                 QStringLiteral("Closes this window"));
    }

    // On Linux a list gives its chosen row as its accessible name; what it is for stays on the
    // labels it is labelled by, in the current language.
    void a_unit_list_with_a_chosen_row_still_says_what_it_is_for() {
        Window window;
        auto* mis1 = child<QComboBox>(window.form.get(), "Mis1");
        // `choose` reports whether the row could be chosen.
        QVERIFY(vantile::ui::testing::choose(mis1, QStringLiteral("Metro")));
        QCOMPARE(label_names(mis1),
                 (QStringList{QStringLiteral("Unità di partenza"), QStringLiteral("Da")}));
        window.trigger("lin_en");
        // After the switch to English the chosen row is shown translated, and the labels follow
        // the new language.
        QCOMPARE(mis1->currentText(), QStringLiteral("Meter"));
        QCOMPARE(label_names(mis1),
                 (QStringList{QStringLiteral("Source unit"), QStringLiteral("From")}));
    }
};

// Registers the class as `tool_windows`, the name that selects it from the command line.
VANTILE_UI_SUITE(tool_windows, ToolWindowsTest);

#include "tool_windows_test.moc"
