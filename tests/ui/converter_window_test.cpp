/*
 * Drives Form28, the converter window, through Qt Test on a MemoryConverter whose in-memory ports
 * record sounds, clipboard text, opened help pages and settings. Window builds, shows and
 * activates the form as the program starts it, then finds controls by their design names. type and
 * press send keys to whatever has the focus, so each keyboard test first checks that the window
 * became active. The tests cover twips-to-pixel geometry and accessible names, how unit lists are
 * filled, opened and fed keys, keypad entry and calcola, layout changes by category, the language,
 * sound and help entries, closing, and a failing settings store whose message appears in a message
 * box.
 */
#include "ui/converter_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/memory_converter.h"
#include "platform/memory_ports.h"
#include "tests/ui/category_button.h"
#include "tests/ui/test_suites.h"
#include "tests/ui/unit_list_choice.h"
#include "ui/twips.h"

namespace {

using vantile::core::ConverterModel;
using vantile::quantities::CategoryId;
using vantile::shared::ProgramState;
using vantile::ui::Form28;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The converter window on in-memory ports, loaded, shown offscreen and activated, as the
// program starts it. Separators: "," for thousands, "." for decimals.
class Window : public vantile::core::MemoryConverter {
  public:
    // Thousands separator "," and decimal separator ".", with the language and sound mode given as
    // program state. The one test that expects a key's click passes sound mode 1.
    explicit Window(const std::string& language = "it", std::int16_t sound_mode = 0)
        : MemoryConverter({",", "."}, ProgramState{language, sound_mode}) {
        form = std::make_unique<Form28>(model);
        form->show();
        form->activate();
        // qWaitForWindowActive is false when the window never becomes active. Keyboard tests check
        // this first, because their keys would otherwise reach no widget of the form.
        active = QTest::qWaitForWindowActive(form.get());
    }

    template <class W = QWidget>
    W* widget(std::string_view name) const {
        // findChild searches all descendants by object name. The string_view is passed with its
        // size, so it needs no terminating null.
        return form->findChild<W*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    QLabel* label(const char* name) const { return widget<QLabel>(name); }
    QComboBox* mis1() const { return widget<QComboBox>("Mis1"); }
    QComboBox* mis2() const { return widget<QComboBox>("Mis2"); }
    QPushButton* calcola() const { return widget<QPushButton>("calcola"); }
    QAction* action(const char* name) const {
        return form->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The names of the sound files the sound port has recorded, as Qt strings for comparison.
    QStringList played() const {
        QStringList sounds;
        for (const std::string& sound : sound.played) sounds.append(qs(sound));
        return sounds;
    }

    std::unique_ptr<Form28> form;
    bool active = false;  // the window became the active one: typed keys reach its focus
};

// Keys go to the widget that has the keyboard focus, as when the user types.
void type(const QString& text) {
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
}
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

using vantile::ui::testing::category_button;
using vantile::ui::testing::choose;

// Short-circuits, so if the source unit cannot be chosen the target list is left untouched.
bool choose_units(const Window& window, const QString& source, const QString& target) {
    return choose(window.mis1(), source) && choose(window.mis2(), target);
}

// Loads give an empty language and sound mode 0. Every save throws a runtime_error carrying "disk
// full", which the model has to report to the user.
class FailingSettings : public vantile::platform::SettingsStore {
  public:
    std::string load_language() override { return ""; }
    std::int16_t load_sound_mode() override { return 0; }
    void save_language(std::string_view) override { throw std::runtime_error("disk full"); }
    void save_sound_mode(std::int16_t) override { throw std::runtime_error("disk full"); }
};

}  // namespace

class Form28Test : public QObject {
    Q_OBJECT

  private slots:
    // Fifteen twips make one pixel, rounded to nearest. 7/15 = 0.47 gives 0 and 8/15 = 0.53 gives
    // 1. 2055 and 4590 divide exactly into 137 and 306. -8 gives -1, so negatives round by
    // magnitude too.
    void twips_become_pixels_rounded_to_nearest_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("just below half a pixel") << 7 << 0;
        QTest::newRow("just above half a pixel") << 8 << 1;
        QTest::newRow("one pixel and a bit") << 22 << 1;
        QTest::newRow("input display width") << 2055 << 137;
        QTest::newRow("window width") << 4590 << 306;
        QTest::newRow("negative") << -8 << -1;
    }
    void twips_become_pixels_rounded_to_nearest() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(vantile::ui::twips_to_pixels(twips), pixels);
    }

    void window_has_the_design_size_place_and_title() {
        Window window;
        // 306 pixels is the 4590-twip design width. Equal minimum and maximum sizes keep the
        // window from being resized.
        QCOMPARE(window.form->centralWidget()->size(), QSize(306, 343));
        QCOMPARE(window.form->pos(), QPoint(6, 60));
        QCOMPARE(window.form->minimumSize(), window.form->maximumSize());
        QCOMPARE(window.form->windowTitle(), QStringLiteral("vantile"));
    }

    // Places inside the parent (window or frame) before any unit is chosen.
    void controls_have_their_design_places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("calcola") << "calcola" << QRect(176, 296, 65, 19);
        QTest::newRow("num_da") << "num_da" << QRect(40, 152, 137, 17);
        QTest::newRow("Mis1 in Frame1") << "Mis1" << QRect(16, 16, 273, 21);
        QTest::newRow("Option3(11) in Tipo") << "Option3(11)" << QRect(227, 56, 73, 17);
        QTest::newRow("comma key") << "Command1(10)" << QRect(280, 184, 17, 17);
        QTest::newRow("esci") << "esci" << QRect(208, 320, 65, 19);
    }
    void controls_have_their_design_places() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        Window window;
        // findChild searches recursively, so controls inside Frame1 or Tipo are found from the
        // form, while the geometry compared stays relative to their own parent.
        const QWidget* control = window.form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), pixels);
    }

    void controls_are_named_for_assistive_technology_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        // An ampersand access key is removed from the caption. A frame without a caption and the
        // num_da display get fixed descriptive names instead.
        QTest::newRow("access key mark dropped") << "Option3(0)"
                                                 << "Lunghezza";
        QTest::newRow("button caption") << "calcola"
                                        << "calcola";
        QTest::newRow("frame caption") << "Frame1"
                                       << "Da";
        QTest::newRow("frame without caption") << "Tipo"
                                               << "Categoria";
        QTest::newRow("display") << "num_da"
                                 << "Valore da convertire";
    }
    void controls_are_named_for_assistive_technology() {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        Window window;
        const QWidget* control = window.form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->accessibleName(), accessible);
    }

    // A category change does not refill the lists; opening a list does.
    void opening_a_list_fills_it_with_the_current_category() {
        Window window;
        // After choosing power, the target list still holds the length units, with Metro at row
        // 21. showPopup refills only mis2, with 23 power units, so its row 21 reads empty while
        // mis1 keeps the old list.
        QTest::mouseClick(window.widget(category_button(CategoryId::power)), Qt::LeftButton);
        QCOMPARE(window.mis2()->itemText(21), QStringLiteral("Metro"));

        window.mis2()->showPopup();
        QCOMPARE(window.mis2()->count(), 23);
        QCOMPARE(window.mis2()->itemText(2), QStringLiteral("CV"));
        QCOMPARE(window.mis2()->itemText(21), QString());
        QCOMPARE(window.mis1()->itemText(21), QStringLiteral("Metro"));
        window.mis2()->hidePopup();
    }

    // The lists' popups are made when a list is first opened, not with the window, so that a
    // start builds no item view; keys on a closed list or a category button make none either.
    void unit_list_popups_are_made_when_first_opened() {
        Window window;
        QVERIFY(window.active);
        window.mis1()->setFocus();
        type(QStringLiteral("x"));
        window.widget(category_button(CategoryId::power))->setFocus();
        type(QStringLiteral("x"));
        // Keys on a closed list and on a category button have built no QAbstractItemView anywhere
        // under the form.
        QVERIFY(window.form->findChildren<QAbstractItemView*>().isEmpty());
        window.mis2()->showPopup();
        const auto views = window.form->findChildren<QAbstractItemView*>();
        // Opening mis2 builds exactly one view, its own; mis1 still has none.
        QCOMPARE(views, QList<QAbstractItemView*>{window.mis2()->view()});
        window.mis2()->hidePopup();
    }

    void chosen_units_reach_the_model_and_calcola_converts() {
        Window window;
        // Each choice reaches the model and the label under the displays.
        QVERIFY(choose_units(window, "Metro", "Centimetro"));
        QCOMPARE(qs(window.model.mis1().text), QStringLiteral("Metro"));
        QCOMPARE(qs(window.model.mis2().text), QStringLiteral("Centimetro"));
        QCOMPARE(window.label("Label3")->text(), QStringLiteral("Metro"));
        QCOMPARE(window.label("Label4")->text(), QStringLiteral("Centimetro"));

        window.model.set_valore_da(1);
        QTest::mouseClick(window.calcola(), Qt::LeftButton);
        // 1 metre in centimetres is shown with two decimals as 100.00. The click leaves the focus
        // on calcola.
        QCOMPARE(window.label("Num_a")->text(), QStringLiteral("100.00"));
        QCOMPARE(QApplication::focusWidget(), window.calcola());
    }

    void typed_keys_reach_the_keypad_copy_and_clear() {
        Window window;
        QVERIFY(window.active);
        QVERIFY(choose_units(window, "Metro", "Centimetro"));

        // "1.5" is keyed into num_da and "c" computes: 1.5 m is 150.00 cm, and num_da is
        // reformatted as 1.50.
        type(QStringLiteral("1.5c"));
        QCOMPARE(window.label("Num_a")->text(), QStringLiteral("150.00"));
        QCOMPARE(window.label("num_da")->text(), QStringLiteral("1.50"));
        QCOMPARE(QApplication::focusWidget(), window.calcola());

        // "o" copies the result to the clipboard port, here as " 150", with a leading space and no
        // decimals.
        type(QStringLiteral("o"));
        QCOMPARE(qs(window.clipboard.text().value_or("<no text>")), QStringLiteral(" 150"));

        // Delete clears both displays and resets the model's value to 0.
        press(Qt::Key_Delete);
        QCOMPARE(window.label("num_da")->text(), QString());
        QCOMPARE(window.label("Num_a")->text(), QString());
        QCOMPARE(window.model.valore_da(), 0.0);
    }

    // The display writes the decimal point as ",": a typed "," and the numeric pad's separator
    // (which types "," under a German layout) enter it as "." does.
    void decimal_point_keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("full stop") << int(Qt::Key_Period) << int(Qt::NoModifier) << ".";
        QTest::newRow("comma") << int(Qt::Key_Comma) << int(Qt::NoModifier) << ",";
        QTest::newRow("numeric pad separator typing a comma")
            << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << ",";
        QTest::newRow("numeric pad separator typing a full stop")
            << int(Qt::Key_Period) << int(Qt::KeypadModifier) << ".";
    }
    void decimal_point_keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        Window window;
        QVERIFY(window.active);
        QVERIFY(choose_units(window, "Metro", "Centimetro"));

        type(QStringLiteral("3"));
        // sendKeyEvent carries both the key code and its text, the combination a real layout
        // sends. In every row, "3", the separator, "7" and then Return must give 3.70 and 370.00.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        type(QStringLiteral("7"));
        press(Qt::Key_Return);
        QCOMPARE(window.label("num_da")->text(), QStringLiteral("3.70"));
        QCOMPARE(window.label("Num_a")->text(), QStringLiteral("370.00"));
    }

    // Enter and the space bar press calcola exactly once: the button's own key handling must
    // not press it a second time.
    void enter_and_space_compute_once_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("numeric pad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void enter_and_space_compute_once() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // Sound mode 1 makes key presses play a sound. The sounds from typing "2" are cleared, so
        // the single tasto.wav expected belongs to this one press; a second press of calcola would
        // add another.
        Window window("it", 1);
        QVERIFY(window.active);
        QVERIFY(choose_units(window, "Metro", "Centimetro"));
        type(QStringLiteral("2"));
        window.sound.played.clear();

        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.label("Num_a")->text(), QStringLiteral("200.00"));
        QCOMPARE(window.played(), QStringList{QStringLiteral("tasto.wav")});
    }

    void hexadecimal_source_takes_letters_as_digits() {
        Window window("en");
        QVERIFY(window.active);
        QTest::mouseClick(window.widget(category_button(CategoryId::number_systems)),
                          Qt::LeftButton);
        QVERIFY(window.model.in_category(CategoryId::number_systems));
        QVERIFY(choose_units(window, "hexadecimal", "decimal"));
        // With a hexadecimal source, the keypad shows Command1(16).
        QVERIFY(window.widget("Command1(16)")->isVisible());

        type(QStringLiteral("f"));
        QCOMPARE(window.label("num_da")->text(), QStringLiteral("F"));
        // "F" is F too, "G" is no digit, and "c" enters C instead of computing.
        type(QStringLiteral("FGc"));
        QCOMPARE(window.label("num_da")->text(), QStringLiteral("FFC"));
        QCOMPARE(window.label("Num_a")->text(), QString());

        press(Qt::Key_Return);
        // FFC in hexadecimal is 15*256 + 15*16 + 12 = 4092.
        QCOMPARE(window.model.valore_a(), 4092.0);
        // The display shows the model's own formatting of the result.
        QCOMPARE(window.label("Num_a")->text(), qs(window.model.num_a()));
    }

    // Digit keys pressed on a unit list reach the keypad in every entry mode; typed characters
    // are dropped, so the list never jumps to a row by its first letter.
    void unit_lists_pass_digits_on_and_refuse_typing() {
        Window window("en");
        QVERIFY(window.active);
        QTest::mouseClick(window.widget(category_button(CategoryId::number_systems)),
                          Qt::LeftButton);
        QVERIFY(choose_units(window, "binary", "decimal"));
        // With a binary source, Command1(5) is hidden and a 5 typed while calcola has the focus
        // enters nothing.
        QVERIFY(!window.widget("Command1(5)")->isVisible());

        type(QStringLiteral("5"));
        QCOMPARE(window.label("num_da")->text(), QString());

        window.mis2()->setFocus();
        // The same digit sent to a unit list reaches the keypad even though its button is hidden,
        // and the focus then moves to calcola.
        QTest::keyClick(window.mis2(), Qt::Key_5);
        QCOMPARE(window.label("num_da")->text(), QStringLiteral("5"));
        QCOMPARE(QApplication::focusWidget(), window.calcola());

        window.mis2()->setFocus();
        // The keypad modifier does not stop a digit, so the display now reads 57.
        QTest::keyClick(window.mis2(), Qt::Key_7, Qt::KeypadModifier);
        QCOMPARE(window.label("num_da")->text(), QStringLiteral("57"));

        window.mis2()->setFocus();
        // "h" leaves the list's choice, the model's unit and the display unchanged, and the focus
        // still goes to calcola.
        QTest::keyClick(window.mis2(), 'h');
        QCOMPARE(window.mis2()->currentText(), QStringLiteral("decimal"));
        QCOMPARE(qs(window.model.mis2().text), QStringLiteral("decimal"));
        QCOMPARE(window.label("num_da")->text(), QStringLiteral("57"));
        QCOMPARE(QApplication::focusWidget(), window.calcola());
    }

    // A typed key on a dropped-down list does what it does on the closed list (digits to the
    // keypad, C computes, other characters are swallowed, the focus goes to calcola), and the
    // list closes; the keys that choose a row stay with the open list.
    void dropped_down_list_takes_keys_as_the_closed_list_data() {
        QTest::addColumn<bool>("source");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("num_da");
        QTest::addColumn<QString>("num_a");
        const int none = Qt::NoModifier;
        // Each row types "1" first and then sends its key to the chosen list. C computes, so
        // num_da shows its formatted 1.00E+00 and Num_a shows 100.00. The other rows leave Num_a
        // empty.
        QTest::newRow("digit (target list)") << false << int(Qt::Key_5) << none << "15."
                                             << "";
        QTest::newRow("keypad digit (source list)")
            << true << int(Qt::Key_7) << int(Qt::KeypadModifier) << "17."
            << "";
        QTest::newRow("C computes") << false << int(Qt::Key_C) << none << "1.00E+00"
                                    << "100.00";
        QTest::newRow("other letter swallowed") << false << int(Qt::Key_H) << none << "1."
                                                << "";
    }
    void dropped_down_list_takes_keys_as_the_closed_list() {
        QFETCH(bool, source);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, num_da);
        QFETCH(QString, num_a);
        // Runs the same sequence on the closed list and on the open popup's view. It returns
        // num_da, Num_a, both model units, the name of the focus widget and whether the popup is
        // visible.
        const auto state_after_key = [&](bool dropped_down) {
            Window window;
            QComboBox* list = source ? window.mis1() : window.mis2();
            // An empty list here makes the comparison below fail and show what went wrong, since
            // QVERIFY cannot return from a lambda that returns a QStringList.
            if (!window.active || !choose_units(window, "Metro", "Centimetro"))
                return QStringList();
            type(QStringLiteral("1"));
            QWidget* receiver = list;
            if (dropped_down) {
                list->showPopup();
                // Events are processed so the popup is up before the key is sent to its view.
                QCoreApplication::processEvents();
                receiver = list->view();
            } else {
                list->setFocus();
            }
            QTest::keyClick(receiver, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCoreApplication::processEvents();
            const QWidget* focus = QApplication::focusWidget();
            return QStringList{window.label("num_da")->text(),
                               window.label("Num_a")->text(),
                               qs(window.model.mis1().text),
                               qs(window.model.mis2().text),
                               focus != nullptr ? focus->objectName() : QString(),
                               list->view()->isVisible() ? "open" : "closed"};
        };
        // Both runs must end in the same state, including a closed popup and the focus on calcola.
        const QStringList expected{num_da, num_a, "Metro", "Centimetro", "calcola", "closed"};
        QCOMPARE(state_after_key(false), expected);
        QCOMPARE(state_after_key(true), expected);
    }

    void dropped_down_list_keeps_the_keys_that_choose_a_row() {
        Window window;
        QVERIFY(window.active);
        QVERIFY(choose_units(window, "Metro", "Centimetro"));
        window.mis2()->showPopup();
        QCoreApplication::processEvents();
        const int row = window.mis2()->view()->currentIndex().row();
        // Down moves the popup's current row and leaves it open. Return then closes it and chooses
        // that row, which reaches the model.
        QTest::keyClick(window.mis2()->view(), Qt::Key_Down);
        QVERIFY(window.mis2()->view()->isVisible());
        QCOMPARE(window.mis2()->view()->currentIndex().row(), row + 1);
        QTest::keyClick(window.mis2()->view(), Qt::Key_Return);
        QVERIFY(!window.mis2()->view()->isVisible());
        QCOMPARE(qs(window.model.mis2().text), window.mis2()->itemText(row + 1));
    }

    // Up and Down are left to the list; the new row is a choice like one made with the mouse.
    // The source list hands the focus to calcola, the target list keeps it.
    void arrow_keys_move_the_choice() {
        Window window;
        // Both lists start on Metro. Up on the target gives Centimetro, the row above. Down on the
        // source gives Chilometro, the row below.
        QVERIFY(choose_units(window, "Metro", "Metro"));

        window.mis2()->setFocus();
        QTest::keyClick(window.mis2(), Qt::Key_Up);
        QCOMPARE(qs(window.model.mis2().text), QStringLiteral("Centimetro"));
        QCOMPARE(window.label("Label4")->text(), QStringLiteral("Centimetro"));
        QCOMPARE(QApplication::focusWidget(), window.mis2());

        window.mis1()->setFocus();
        QTest::keyClick(window.mis1(), Qt::Key_Down);
        QCOMPARE(qs(window.model.mis1().text), QStringLiteral("Chilometro"));
        QCOMPARE(window.label("Label3")->text(), QStringLiteral("Chilometro"));
        QCOMPARE(QApplication::focusWidget(), window.calcola());

        // The letter C on a list computes.
        window.model.set_valore_da(1);
        window.mis2()->setFocus();
        QTest::keyClick(window.mis2(), 'c');
        // 1 Chilometro in Centimetro is 100,000.00, with "," as the thousands separator.
        QCOMPARE(window.label("Num_a")->text(), QStringLiteral("100,000.00"));
    }

    void layout_follows_category_and_units() {
        Window window;
        // chs shows only while temperature is the category.
        QVERIFY(!window.widget("chs")->isVisible());
        QTest::mouseClick(window.widget(category_button(CategoryId::temperature)), Qt::LeftButton);
        QVERIFY(window.widget<QRadioButton>(category_button(CategoryId::temperature))->isChecked());
        QVERIFY(window.widget("chs")->isVisible());

        QTest::mouseClick(window.widget(category_button(CategoryId::number_systems)),
                          Qt::LeftButton);
        QVERIFY(!window.widget("chs")->isVisible());
        QVERIFY(choose(window.mis2(), "binari"));
        // A binary target moves calcola up from y 296 to 279 and puts Num_a below it.
        QCOMPARE(window.calcola()->geometry(), QRect(176, 279, 65, 19));
        QCOMPARE(window.label("Num_a")->geometry(), QRect(24, 299, 240, 17));

        QTest::mouseClick(window.widget(category_button(CategoryId::length)), Qt::LeftButton);
        // Returning to length restores calcola's place and leaves the target list with no choice
        // (-1).
        QCOMPARE(window.calcola()->geometry(), QRect(176, 296, 65, 19));
        QCOMPARE(window.mis2()->currentIndex(), -1);
    }

    void click_on_the_category_frame_clears_the_unit_choices() {
        Window window;
        QVERIFY(choose_units(window, "Metro", "Centimetro"));
        // Below the last row of option buttons, inside the frame.
        QTest::mouseClick(window.widget("Tipo"), Qt::LeftButton, {}, QPoint(150, 78));
        QCOMPARE(qs(window.model.mis1().text), QString());
        QCOMPARE(qs(window.model.mis2().text), QString());
        QCOMPARE(window.mis1()->currentIndex(), -1);
        QCOMPARE(window.mis2()->currentIndex(), -1);
    }

    void language_entry_rewrites_texts_and_check_marks() {
        Window window;
        QVERIFY(choose(window.mis1(), "Foot (Piede)"));
        QVERIFY(window.action("lin_it")->isChecked());

        // German relabels calcola, together with its accessible name, and the sound entry. The
        // chosen unit "Foot (Piede)" becomes "Foot" in the list and in Label3. The language marks
        // move from lin_it to lin_de, and "de" reaches the program state.
        window.action("lin_de")->trigger();
        QCOMPARE(window.calcola()->text(), QStringLiteral("Rechnen"));
        QCOMPARE(window.calcola()->accessibleName(), QStringLiteral("Rechnen"));
        QCOMPARE(window.action("suono")->text(), QStringLiteral("T&on"));
        QCOMPARE(window.mis1()->currentText(), QStringLiteral("Foot"));
        QCOMPARE(window.label("Label3")->text(), QStringLiteral("Foot"));
        QVERIFY(window.action("lin_de")->isChecked());
        QVERIFY(!window.action("lin_it")->isChecked());
        QCOMPARE(qs(window.program.lingua), QStringLiteral("de"));
    }

    void sound_and_help_entries_reach_the_ports() {
        Window window("en");
        // suo1 checks itself, clears suo2 and plays tasto.wav once, even though the window started
        // with sound mode 0.
        window.action("suo1")->trigger();
        QVERIFY(window.action("suo1")->isChecked());
        QVERIFY(!window.action("suo2")->isChecked());
        QCOMPARE(window.played(), QStringList{QStringLiteral("tasto.wav")});

        // With English loaded, Guida asks the launcher port for vant_en.html exactly once, and the
        // focus returns to calcola.
        window.action("Guida")->trigger();
        QCOMPARE(window.launcher.help_opened.size(), std::size_t{1});
        QCOMPARE(qs(window.launcher.help_opened.front()), QStringLiteral("vant_en.html"));
        QCOMPARE(QApplication::focusWidget(), window.calcola());
    }

    void closing_events_close_the_window_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("exit menu entry") << "exit";
        QTest::newRow("esci button") << "esci";
        QTest::newRow("Escape key") << "Escape";
    }
    void closing_events_close_the_window() {
        QFETCH(QString, how);
        Window window;
        QVERIFY(window.active);
        QVERIFY(window.form->isVisible());
        // Each of the three routes must both mark the model closed and hide the form.
        if (how == "exit") {
            window.action("exit")->trigger();
        } else if (how == "esci") {
            QTest::mouseClick(window.widget("esci"), Qt::LeftButton);
        } else {
            press(Qt::Key_Escape);
        }
        QVERIFY(window.model.closed());
        QVERIFY(!window.form->isVisible());
    }

    void model_message_is_shown_in_a_message_box() {
        Window window;
        FailingSettings settings;
        window.model.set_settings_store(&settings);
        QString title;
        QString text;
        // The zero-delay timer fires inside the message box's own event loop, while trigger() is
        // still blocked in it. If no modal box is active at that moment, title and text stay empty
        // and the checks below fail.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        window.action("lin_en")->trigger();
        QCOMPARE(title, QStringLiteral("vantile"));
        QVERIFY2(text.contains(QStringLiteral("disk full")), qPrintable(text));
        // Although saving failed, the window still switched its texts to English.
        QCOMPARE(window.calcola()->text(), QStringLiteral("compute"));
    }
};

VANTILE_UI_SUITE(converter_window, Form28Test);

#include "converter_window_test.moc"
