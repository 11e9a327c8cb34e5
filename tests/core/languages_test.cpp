/*
 * Checks what a language switch through click_lingua changes and what it keeps. It covers the
 * selected unit names in both lists and labels, the placeholder and too-large texts, and the
 * captions, layout and check marks of each language. It also covers an unknown language code and
 * the built-in texts a window has before any switch. Each test works on the fixture's model and
 * program state, and the results are compared in the order the actions are taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

using LanguageTest = ConverterTest;

TEST_F(LanguageTest, SwitchRenamesTheSelectedUnitsInPlace) {
    // Foot is row 2 of the Italian length list, so the index checked after the switch shows that
    // the selection is kept by position for this list.
    choose(kLength, "Foot (Piede)", "Metro");
    ASSERT_EQ(model.mis1().selected, 2);
    model.set_valore_da(1);
    model.click_calcola();
    // The result computed in Italian is kept so the same compute after the switch can be compared
    // with it, proving that the units behind the selection did not change.
    const double italian = model.valore_a();
    model.click_lingua("de");
    EXPECT_EQ(model.mis1().selected, 2);
    EXPECT_EQ(model.mis1().text, "Foot");
    // Label3 and Label4 mirror the source and target names, so they must be renamed together with
    // the lists.
    EXPECT_EQ(model.control(ControlId::Label3).text, "Foot");
    EXPECT_EQ(model.mis2().text, "Meter");
    EXPECT_EQ(model.control(ControlId::Label4).text, "Meter");
    model.click_calcola();
    EXPECT_EQ(model.valore_a(), italian);
}

// Italian lists square miles and acres the other way round: a switch keeps the unit and moves
// the selection to its row, so the result stays what it was.
TEST_F(LanguageTest, SwitchKeepsTheAreaUnitsThatItalianOrdersDifferently) {
    // Each case picks the two area units by their names in the starting language and lists the
    // names expected in the new one. The selected row has to move because the row order differs
    // between Italian and the other two languages.
    const struct {
        const char* from;
        const char* to;
        const char* source;
        const char* target;
        const char* source_after;
        const char* target_after;
    } cases[] = {
        {"it", "en", "Acri", "Miglia quadrate", "Acres", "square Mile"},
        {"it", "de", "Miglia quadrate", "Acri", "square Mile", "Acres"},
        {"en", "it", "Acres", "square Mile", "Acri", "Miglia quadrate"},
        {"de", "it", "square Mile", "Acres", "Miglia quadrate", "Acri"},
    };
    for (const auto& c : cases) {
        model.click_lingua(c.from);
        choose(kArea, c.source, c.target);
        model.set_valore_da(3);
        model.click_calcola();
        const double before = model.valore_a();
        model.click_lingua(c.to);
        EXPECT_EQ(model.mis1().text, c.source_after) << c.from << " to " << c.to;
        EXPECT_EQ(model.mis2().text, c.target_after) << c.from << " to " << c.to;
        // The selected row must hold the renamed unit, which shows the selection index moved
        // rather than the row being relabelled.
        EXPECT_EQ(model.mis1().rows[model.mis1().selected], c.source_after);
        EXPECT_EQ(model.control(ControlId::Label3).text, c.source_after);
        model.click_calcola();
        EXPECT_EQ(model.valore_a(), before) << c.from << " to " << c.to;
    }
}

// Only the source is chosen, so the target list has no selection and the switch must not fill its
// text or its label.
TEST_F(LanguageTest, ListWithoutChoiceStaysEmpty) {
    choose_category(kLength);
    choose_source("Metro");
    model.click_lingua("en");
    EXPECT_EQ(model.mis2().text, "");
    EXPECT_EQ(model.control(ControlId::Label4).text, "");
}

TEST_F(LanguageTest, PlaceholderFollowsTheLanguageButANumberStays) {
    // A compute with nothing keyed puts the placeholder into the input display.
    model.click_calcola();
    ASSERT_EQ(model.num_da(), "immetti numero");
    model.click_lingua("en");
    EXPECT_EQ(model.num_da(), "introduce number");
    model.click_lingua("de");
    EXPECT_EQ(model.num_da(), "Zahl eingeben");
    EXPECT_EQ(model.testo_eccesso(), "Wert zu groß");

    // Once a digit is keyed the display holds a number, shown with a trailing comma, and a later
    // switch leaves it as it is.
    press("5");
    model.click_lingua("it");
    EXPECT_EQ(model.num_da(), "5,");
}

TEST_F(LanguageTest, TooLargeTextFollowsTheLanguage) {
    // 4294967296 is one more than FFFFFFFF, the largest decimal that converts to hexadecimal in
    // number_systems_test.cpp.
    choose(kNumbers, "decimali", "esadecimali");
    clipboard.set("4294967296");
    model.click_incolla();
    model.click_calcola();
    ASSERT_EQ(model.num_a(), "valore troppo elevato");
    model.click_lingua("en");
    EXPECT_EQ(model.num_a(), "value too large");
}

TEST_F(LanguageTest, TooLargeInputFollowsTheLanguage) {
    // 1E+400 is beyond the double range, so the paste alone already puts the too-large text into
    // the input display.
    clipboard.set("1E+400");
    model.click_incolla();
    ASSERT_EQ(model.num_da(), "valore troppo elevato");
    model.click_lingua("de");
    EXPECT_EQ(model.num_da(), "Wert zu groß");
}

struct LanguageTexts {
    const char* code;
    const char* esci;
    const char* calcola;
    const char* clx;
    const char* placeholder;
    int option3_width;
    int option4_left;
    int option4_width;
};

void PrintTo(const LanguageTexts& c, std::ostream* os) {
    *os << c.code;
}

class LanguageTextsTest : public ConverterTest,
                          public ::testing::WithParamInterface<LanguageTexts> {};

// Switching through English and German first means each case sees what its own switch writes,
// including the clearing of the other check marks.
TEST_P(LanguageTextsTest, CaptionsLayoutAndCheckMarks) {
    const LanguageTexts& c = GetParam();
    model.click_lingua("en");
    model.click_lingua("de");
    model.click_lingua(c.code);
    EXPECT_EQ(program.lingua, c.code);
    EXPECT_EQ(model.control(ControlId::esci).text, c.esci);
    EXPECT_EQ(model.control(ControlId::calcola).text, c.calcola);
    EXPECT_EQ(model.control(ControlId::clx).text, c.clx);
    EXPECT_EQ(model.testo_invito(), c.placeholder);
    // The width of Option3_3 and the left edge and width of options 4 to 7 change with the
    // language, with the values given in each case.
    EXPECT_EQ(model.control(ControlId::Option3_3).rect.width, c.option3_width);
    for (int i = 4; i <= 7; ++i) {
        const shared::Rect& rect = model.control(option3(i)).rect;
        EXPECT_EQ(rect.left, c.option4_left) << i;
        EXPECT_EQ(rect.width, c.option4_width) << i;
    }
    EXPECT_EQ(model.control(ControlId::lin_it).checked, std::string(c.code) == "it");
    EXPECT_EQ(model.control(ControlId::lin_en).checked, std::string(c.code) == "en");
    EXPECT_EQ(model.control(ControlId::lin_de).checked, std::string(c.code) == "de");
    EXPECT_EQ(model.control(ControlId::dec).text, "Dec");  // never translated
    // After the switch the focus is back on the compute button.
    EXPECT_EQ(model.focus(), ControlId::calcola);
}

INSTANTIATE_TEST_SUITE_P(ThreeLanguages, LanguageTextsTest,
                         ::testing::Values(LanguageTexts{"it", "&Esci", "calcola", "Can",
                                                         "immetti numero", 1650, 1800, 1575},
                                           LanguageTexts{"en", "&Exit", "compute", "Clx",
                                                         "introduce number", 1560, 1800, 1575},
                                           LanguageTexts{"de", "exit", "Rechnen", "Clx",
                                                         "Zahl eingeben", 1500, 1600, 1700}));

// An unknown code is still stored in program.lingua, but every caption, placeholder, check mark
// and unit name stays as the last known language left it.
TEST_F(LanguageTest, UnknownCodeKeepsEveryText) {
    model.click_lingua("en");
    choose(kLength, "Meter", "Inch");
    model.click_lingua("fr");
    EXPECT_EQ(program.lingua, "fr");
    EXPECT_EQ(model.control(ControlId::esci).text, "&Exit");
    EXPECT_EQ(model.testo_invito(), "introduce number");
    EXPECT_TRUE(model.control(ControlId::lin_en).checked);
    EXPECT_EQ(model.mis1().text, "Meter");
    model.click_option3(kWeight);
    model.dropdown_mis1();
    EXPECT_EQ(model.mis1().rows[0], "Line");  // lists are not refilled
}

TEST(LanguageBuiltInTexts, BeforeTheFirstLanguageSwitch) {
    // The window is built with the code "xx" and no switch, so the captions are the built-in ones,
    // a mix of languages, and no language entry is ticked.
    MemoryConverter window({".", ","}, shared::ProgramState{"xx"});
    ConverterModel& model = window.model;
    EXPECT_EQ(model.control(ControlId::esci).text, "exit");
    EXPECT_EQ(model.control(ControlId::chs).text, "CaS");
    EXPECT_EQ(model.control(ControlId::suo1).text, "Suono proprio");
    EXPECT_FALSE(model.control(ControlId::lin_it).checked);
}

}  // namespace
}  // namespace vantile::core::testing
