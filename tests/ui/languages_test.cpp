// The language switch on the real converter window: every text of the text table,
// the placeholder and the too-large text, the check marks of the language menu and the places of
// the category buttons, after a switch from each language to each language.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>
#include <string_view>

#include "core/memory_converter.h"
#include "i18n/language.h"
#include "i18n/main_window_texts.h"
#include "platform/memory_ports.h"
#include "quantities/catalogue.h"
#include "tests/ui/category_button.h"
#include "tests/ui/test_suites.h"
#include "tests/ui/unit_list_choice.h"
#include "ui/converter_window.h"
#include "ui/twips.h"

namespace {

using vantile::i18n::Language;
using vantile::quantities::CategoryId;
using vantile::ui::twips_to_pixels;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The converter window on in-memory ports, loaded in `language`, shown offscreen and activated.
struct Window : vantile::core::MemoryConverter {
    // Builds the in-memory converter with the separators "," and "." and a program state that
    // holds the language code. It then creates the window on the base's model, so the form can
    // only be built after the base constructor has run.
    explicit Window(const QString& language)
        : MemoryConverter({",", "."}, vantile::shared::ProgramState{language.toStdString()}) {
        form = std::make_unique<vantile::ui::Form28>(model);
        form->show();
        form->activate();
        // Focus exists only in the active window.
        active = QTest::qWaitForWindowActive(form.get());
    }

    // The menu entry or menu named `name`, else the widget.
    QObject* control(std::string_view name) const {
        // Actions are searched first, so a name used by both a menu action and a widget resolves
        // to the action; widget() and action() below search one kind only.
        if (auto* action = form->findChild<QAction*>(qs(name))) return action;
        return form->findChild<QWidget*>(qs(name));
    }
    QWidget* widget(std::string_view name) const { return form->findChild<QWidget*>(qs(name)); }
    QAction* action(std::string_view name) const { return form->findChild<QAction*>(qs(name)); }
    // Reads the caption the way each kind of control shows it: action text, group box title,
    // button text or label text. An unknown name yields a marker string holding the name, so a
    // QCOMPARE failure says which control is missing instead of dereferencing null.
    QString text_of(std::string_view name) const {
        const QObject* object = control(name);
        if (const auto* action = qobject_cast<const QAction*>(object)) return action->text();
        if (const auto* frame = qobject_cast<const QGroupBox*>(object)) return frame->title();
        if (const auto* button = qobject_cast<const QAbstractButton*>(object)) {
            return button->text();
        }
        if (const auto* label = qobject_cast<const QLabel*>(object)) return label->text();
        return QStringLiteral("<no control %1>").arg(qs(name));
    }
    void click(std::string_view name) const { QTest::mouseClick(widget(name), Qt::LeftButton); }
    // What the user does: opens the language menu entry.
    void switch_to(const QString& code) const { action(("lin_" + code).toStdString())->trigger(); }

    std::unique_ptr<vantile::ui::Form28> form;
    // Whether the window became active within qWaitForWindowActive's wait; the text test checks
    // this before it checks focus.
    bool active = false;
};

// Calls value() without checking, so an unknown code throws; the tests pass only "it", "en" and
// "de".
Language language_of(const QString& code) {
    return vantile::i18n::language_of(code.toStdString()).value();
}

using vantile::ui::testing::category_button;
using vantile::ui::testing::choose;

// Converts each of the four twips values separately with twips_to_pixels.
QRect pixels(int left, int top, int width, int height) {
    return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
            twips_to_pixels(height)};
}

// The twips of the category buttons per language (Option3(3) width; Option3(4) to (7) left and
// width). Italian sets no width of its own for Option3(3): the window layout's 1650 comes back.
struct ButtonLayout {
    int option3_width;
    int option4_to_7_left;
    int option4_to_7_width;
};
// Each case gives the three columns of the button table in the comment above; the final return is
// reached only for a value outside the three cases.
ButtonLayout layout_of(Language language) {
    switch (language) {
        case Language::italian:
            return {1650, 1800, 1575};
        case Language::english:
            return {1560, 1800, 1575};
        case Language::german:
            return {1500, 1600, 1700};
    }
    return {};
}

// Every category button's place inside the frame Tipo, with the language's
// columns for buttons 3 to 7.
QRect expected_option3(int index, Language language) {
    // Buttons stand in columns of four, so index % 4 picks the row. Index 3 in German gives top
    // 120 + 240·3 = 840 twips, left 120 and width 1500. Indices 4 to 7 use the language's middle
    // column, and 8 and above sit at 3400 twips.
    constexpr int kHeight = 255;
    const int top = 120 + 240 * (index % 4);
    const ButtonLayout layout = layout_of(language);
    switch (index) {
        case 0:
            return pixels(120, top, 1215, kHeight);
        case 1:
            return pixels(120, top, 1095, kHeight);
        case 2:
            return pixels(120, top, 1455, kHeight);
        case 3:
            return pixels(120, top, layout.option3_width, kHeight);
        case 4:
        case 5:
        case 6:
        case 7:
            return pixels(layout.option4_to_7_left, top, layout.option4_to_7_width, kHeight);
        case 8:
        case 9:
            return pixels(3400, top, 975, kHeight);
        default:
            return pixels(3400, top, 1095, kHeight);
    }
}

// The texts that no language changes.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> kFixedTexts[] = {
    {"MENU", "&MENU"},
    {"lingua", "&Lingua, Language, Sprache"},
    {"lin_it", "&Italiano"},
    {"lin_en", "&English"},
    {"lin_de", "&Deutsch"},
    {"exit", "&Esci"},
    {"note", "&Notes"},
    {"vant", "Van&tile"},
    {"dec", "Dec"},
    {"x_y", "x-y"},
    {"CancUno", "<---"},
};
// clang-format on
constexpr std::string_view kKeypadCaptions = "0123456789,ABCDEF";

// Adds nine rows, switches to the same language included, each named like "it to en".
void add_language_pairs() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const char* from : {"it", "en", "de"}) {
        for (const char* to : {"it", "en", "de"}) {
            QTest::addRow("%s to %s", from, to)
                << QString::fromLatin1(from) << QString::fromLatin1(to);
        }
    }
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void every_text_of_the_table_data() { add_language_pairs(); }
    void every_text_of_the_table() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The starting language is fixed when the window is built; the switch under test comes
        // later through the menu entry.
        Window window(from);
        // No unit chosen: a compute shows the placeholder in the input display.
        window.click("calcola");
        // The placeholder is checked in the starting language first, so the check after the switch
        // shows it was translated again rather than set only once.
        QCOMPARE(window.text_of("num_da"), qs(vantile::i18n::kTestoInvito.in(language_of(from))));

        window.switch_to(to);
        const Language language = language_of(to);
        for (const vantile::i18n::TextRow& row : vantile::i18n::main_window_texts()) {
            // Checked apart from the text so that a control missing from the window reports its
            // table name.
            QVERIFY2(window.control(row.control) != nullptr, row.control.data());
            QCOMPARE(window.text_of(row.control), qs(row.in(language)));
            // Accessible names are checked only on widgets that no action of the same name
            // shadows, and are compared without the access-key '&'.
            if (QWidget* widget = window.widget(row.control);
                widget != nullptr && window.action(row.control) == nullptr) {
                QCOMPARE(widget->accessibleName(), qs(row.in(language)).remove(QLatin1Char('&')));
            }
        }
        QCOMPARE(window.text_of("clx"), qs(vantile::i18n::kClxText.in(language)));
        QCOMPARE(window.text_of("num_da"), qs(vantile::i18n::kTestoInvito.in(language)));
        // Nothing was computed, so the result display must stay empty after the switch.
        QCOMPARE(window.text_of("Num_a"), QString());

        for (const auto& [control, text] : kFixedTexts) {
            QCOMPARE(window.text_of(control), qs(text));
        }
        // Command1(i) takes the i-th character of the keypad string, so Command1(10) shows "," and
        // Command1(16) shows "F".
        for (int i = 0; i < static_cast<int>(kKeypadCaptions.size()); ++i) {
            QCOMPARE(window.text_of("Command1(" + std::to_string(i) + ")"),
                     QString(QLatin1Char(kKeypadCaptions[i])));
        }
        QVERIFY(window.active);
        // After the switch, focus must be back on the compute button.
        QCOMPARE(QApplication::focusWidget(), window.widget("calcola"));
        // The stored program language must be the code of the menu entry that was triggered.
        QCOMPARE(qs(window.program.lingua), to);
    }

    void check_mark_on_the_current_language_only_data() { add_language_pairs(); }
    void check_mark_on_the_current_language_only() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Window window(from);
        // Before the switch, only the starting language's entry is checked.
        for (const char* code : {"it", "en", "de"}) {
            QCOMPARE(window.action(std::string("lin_") + code)->isChecked(), from == code);
        }
        window.switch_to(to);
        for (const char* code : {"it", "en", "de"}) {
            QCOMPARE(window.action(std::string("lin_") + code)->isChecked(), to == code);
        }
    }

    void category_buttons_take_the_places_of_the_language_data() { add_language_pairs(); }
    void category_buttons_take_the_places_of_the_language() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Window window(from);
        // geometry() is relative to the parent frame, which is why expected_option3 gives places
        // inside the frame Tipo.
        for (int i = 0; i < vantile::quantities::kCategoryCount; ++i) {
            QCOMPARE(window.widget(category_button(static_cast<CategoryId>(i)))->geometry(),
                     expected_option3(i, language_of(from)));
        }
        window.switch_to(to);
        for (int i = 0; i < vantile::quantities::kCategoryCount; ++i) {
            QCOMPARE(window.widget(category_button(static_cast<CategoryId>(i)))->geometry(),
                     expected_option3(i, language_of(to)));
        }
    }

    // The too-large text in the result display follows each switch; the input number stays.
    void too_large_text_follows_every_switch() {
        Window window(QStringLiteral("it"));
        window.click(category_button(CategoryId::number_systems));
        QVERIFY(choose(window.form->findChild<QComboBox*>(QStringLiteral("Mis1")), "decimali"));
        QVERIFY(choose(window.form->findChild<QComboBox*>(QStringLiteral("Mis2")), "esadecimali"));
        // Enters 4294967296 (2^32) digit by digit on the keypad; key - '0' turns each digit
        // character into its button index.
        for (const char key : std::string_view("4294967296")) {
            window.click("Command1(" + std::to_string(key - '0') + ")");
        }
        window.click("calcola");
        // The decimal input cannot be shown in hexadecimal, so the result display holds the
        // Italian too-large text.
        QCOMPARE(window.text_of("Num_a"), QStringLiteral("valore troppo elevato"));
        const QString input = window.text_of("num_da");
        // Only the prefix is compared, so anything the display adds after the grouped number is
        // accepted; the full text is kept to compare after each switch.
        QVERIFY2(input.startsWith(QStringLiteral("4,294,967,296")), qPrintable(input));

        // These six switches, starting from Italian, cover each ordered pair of two different
        // languages once.
        for (const char* code : {"en", "de", "it", "de", "en", "it"}) {
            window.switch_to(code);
            QCOMPARE(window.text_of("Num_a"),
                     qs(vantile::i18n::kTestoEccesso.in(language_of(code))));
            // Switching language retranslates the result text but must leave the input display
            // exactly as it was.
            QCOMPARE(window.text_of("num_da"), input);
        }
    }
};

// Registers the test class under the suite name languages.
VANTILE_UI_SUITE(languages, LanguagesTest);

#include "languages_test.moc"
