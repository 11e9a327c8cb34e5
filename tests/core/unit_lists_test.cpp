/*
 * Checks the model's two unit lists (mis1 holds the source unit, mis2 the target) and the layout
 * changes that choosing units and categories makes. Most tests run on the ConverterTest fixture
 * and use its model and helpers such as choose_category, choose, choose_source, press and
 * key_visible. Two tests build their own model or window to reach a state the fixture does not
 * give. A list is filled only when its dropdown handler runs, so tests set the language and
 * category first, then call dropdown_mis1 or dropdown_mis2, and only then read rows. Filled rows
 * hold names in the current language, and rows past the last unit are empty strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

using UnitListTest = ConverterTest;

// Pads a list of expected names with empty strings up to UnitList::kRows, so it can be compared
// whole with a list's rows; a longer list would be cut to kRows.
std::vector<std::string> padded(std::vector<std::string> names) {
    names.resize(UnitList::kRows);
    return names;
}

// Before any dropdown runs, both lists hold thirteen empty rows. The model is built directly from
// a program state and recording platform doubles, with no window around it.
TEST(UnitListBeforeLoad, HasThirteenEmptyRows) {
    shared::ProgramState program{"it"};
    platform::MemoryClipboard clipboard;
    platform::RecordingSound sound;
    platform::RecordingLauncher launcher;
    const ConverterModel model(program, clipboard, sound, launcher, {".", ","});
    EXPECT_EQ(model.mis1().rows, std::vector<std::string>(13));
    EXPECT_EQ(model.mis2().rows, std::vector<std::string>(13));
}

// A language code the unit tables do not cover ("fr") leaves both lists at thirteen empty rows,
// even after their dropdowns run.
TEST(UnitListUnknownLanguage, IsNeverFilled) {
    MemoryConverter window({".", ","}, shared::ProgramState{"fr"});
    ConverterModel& model = window.model;
    model.dropdown_mis1();
    model.dropdown_mis2();
    EXPECT_EQ(model.mis1().rows, std::vector<std::string>(13));
    EXPECT_EQ(model.mis2().rows, std::vector<std::string>(13));
}

// With no category chosen, the fixture's Italian model lists length units: all 23 rows are filled
// and none is empty.
TEST_F(UnitListTest, ItalianLengthFillsAllTwentyThreeRows) {
    model.dropdown_mis1();
    const auto& rows = model.mis1().rows;
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows.front(), "Line");
    EXPECT_EQ(rows[2], "Foot (Piede)");
    EXPECT_EQ(rows[5], "Rod, Pole, Perch (Pertica)");
    EXPECT_EQ(rows.back(), "Chilometro");
    for (const auto& name : rows) EXPECT_FALSE(name.empty());
}

// The lists are filled with length names first. Switching to German and to power then refills both
// with the five power units followed by empty rows, so no row keeps a length name from the earlier
// fill.
TEST_F(UnitListTest, GermanPowerAfterLengthLeavesNoLengthName) {
    model.dropdown_mis1();
    model.dropdown_mis2();
    model.click_lingua("de");
    choose_category(kPower);
    model.dropdown_mis1();
    model.dropdown_mis2();
    const auto expected = padded({"watt", "Kgm/Sekunde", "CV", "HP", "kcal/Stunde"});
    EXPECT_EQ(model.mis1().rows, expected);
    EXPECT_EQ(model.mis2().rows, expected);
}

// English weight has seventeen units in rows 0 to 16. Each list still has 23 rows, and rows 17 to
// 22 stay empty.
TEST_F(UnitListTest, EnglishWeightListsSeventeenUnitsThenEmptyRows) {
    model.click_lingua("en");
    choose_category(kWeight);
    model.dropdown_mis1();
    model.dropdown_mis2();
    for (const UnitList* list : {&model.mis1(), &model.mis2()}) {
        ASSERT_EQ(list->rows.size(), 23u);
        EXPECT_EQ(list->rows[0], "Troygrain");
        EXPECT_EQ(list->rows[16], "Tonn (metric)");
        for (int row = 17; row < 23; ++row) EXPECT_EQ(list->rows[row], "") << row;
    }
}

// The area units are ordered differently per language: Italian puts square miles before acres at
// rows 5 and 6, English the other way round. A row number therefore names different units across
// languages.
TEST_F(UnitListTest, AreaRowsFiveAndSixDifferBetweenItalianAndEnglish) {
    choose_category(kArea);
    model.dropdown_mis1();
    EXPECT_EQ(model.mis1().rows[5], "Miglia quadrate");
    EXPECT_EQ(model.mis1().rows[6], "Acri");
    model.click_lingua("en");
    model.dropdown_mis1();
    EXPECT_EQ(model.mis1().rows[5], "Acres");
    EXPECT_EQ(model.mis1().rows[6], "square Mile");
}

// A unit is known by its name in any language, not by its row.
TEST_F(UnitListTest, ItalianAndEnglishNamesConvertAlike) {
    const struct {
        int category;
        const char* italian_source;
        const char* italian_target;
        const char* english_source;
        const char* english_target;
    } cases[] = {
        {kArea, "Acri", "metri quadrati", "Acres", "square meter"},
        {kArea, "Miglia quadrate", "Ettari", "square Mile", "Hectares"},
        {kDryCapacity, "Gallone (Imperial gallon)", "Litro", "Gallon (Imperial gallon)", "Liter"},
    };
    // Each pair converts 3 from source to target in Italian, then again by the English names, and
    // expects equal nonzero results. Acri and Acres sit on different rows, so equal results show
    // the conversion follows the unit and not the row.
    for (const auto& c : cases) {
        model.click_lingua("it");
        choose(c.category, c.italian_source, c.italian_target);
        model.set_valore_da(3);
        model.click_calcola();
        const double italian = model.valore_a();
        model.click_lingua("en");
        choose(c.category, c.english_source, c.english_target);
        model.set_valore_da(3);
        model.click_calcola();
        EXPECT_NE(italian, 0) << c.italian_source;
        EXPECT_EQ(model.valore_a(), italian) << c.english_source;
    }
}

// First 1 metre is converted to 100 centimetres. A new source then shows its name in Label3 and
// empties the result display, while valore_a keeps 100; a new target's name goes to Label4.
TEST_F(UnitListTest, ChoosingASourceShowsItsNameAndEmptiesTheResult) {
    choose(kLength, "Metro", "Centimetro");
    press("1");
    model.click_calcola();
    choose_source("Chilometro");
    EXPECT_EQ(model.control(ControlId::Label3).text, "Chilometro");
    EXPECT_EQ(model.num_a(), "");
    EXPECT_EQ(model.valore_a(), 100);  // the value itself stays
    choose_target("Millimetro");
    EXPECT_EQ(model.control(ControlId::Label4).text, "Millimetro");
}

// A binary source shows only keypad keys 0 and 1, widens num_da to 3600 twips, and sets the tops
// of incolla and dec to 2000. Switching back to decimal shows keys up to kCommaKey, restores width
// 1935 and puts both tops back at 2280.
TEST_F(UnitListTest, BinarySourceLeavesOnlyZeroAndOneAndWidensTheInput) {
    choose(kNumbers, "binari", "decimali");
    for (int key = 0; key < ConverterModel::kKeypadKeys; ++key)
        EXPECT_EQ(key_visible(key), key <= 1) << key;
    EXPECT_EQ(model.control(ControlId::num_da).rect.width, 3600);
    EXPECT_EQ(model.control(ControlId::incolla).rect.top, 2000);
    EXPECT_EQ(model.control(ControlId::dec).rect.top, 2000);

    choose_source("decimali");
    for (int key = 0; key < ConverterModel::kKeypadKeys; ++key) {
        EXPECT_EQ(key_visible(key), key <= ConverterModel::kCommaKey) << key;
    }
    EXPECT_EQ(model.control(ControlId::num_da).rect.width, 1935);
    EXPECT_EQ(model.control(ControlId::incolla).rect.top, 2280);
    EXPECT_EQ(model.control(ControlId::dec).rect.top, 2280);
}

// A hexadecimal source shows every keypad key, letters included. A category change hides the keys
// from kFirstLetterKey onward again.
TEST_F(UnitListTest, HexadecimalSourceShowsTheLettersUntilTheCategoryChanges) {
    model.click_lingua("en");
    choose(kNumbers, "hexadecimal", "decimal");
    for (int key = 0; key < ConverterModel::kKeypadKeys; ++key)
        EXPECT_TRUE(key_visible(key)) << key;
    choose_category(kLength);
    for (int key = ConverterModel::kFirstLetterKey; key < ConverterModel::kKeypadKeys; ++key) {
        EXPECT_FALSE(key_visible(key)) << key;
    }
}

// In each language the number-system names drive the keypad. A binary source hides key 2 and the
// first letter key, and a hexadecimal source shows both.
TEST_F(UnitListTest, NumberSystemNamesOfEveryLanguageSetTheKeypad) {
    const struct {
        const char* code;
        const char* binary;
        const char* hexadecimal;
    } languages[] = {{"it", "binari", "esadecimali"},
                     {"en", "binary", "hexadecimal"},
                     {"de", "Binärzahlen", "Hexadezimalzahlen"}};
    for (const auto& language : languages) {
        model.click_lingua(language.code);
        choose(kNumbers, language.binary, language.hexadecimal);
        EXPECT_FALSE(key_visible(2)) << language.code;
        EXPECT_FALSE(key_visible(ConverterModel::kFirstLetterKey)) << language.code;
        choose_source(language.hexadecimal);
        EXPECT_TRUE(key_visible(2)) << language.code;
        EXPECT_TRUE(key_visible(ConverterModel::kFirstLetterKey)) << language.code;
    }
}

// The change-of-sign button starts hidden. Stepping through all quantities::kCategoryCount
// categories, it is visible for temperature only.
TEST_F(UnitListTest, ChangeOfSignOnlyInTemperature) {
    EXPECT_FALSE(model.control(ControlId::chs).visible);
    for (int index = 0; index < quantities::kCategoryCount; ++index) {
        choose_category(index);
        EXPECT_EQ(model.control(ControlId::chs).visible, index == kTemperature) << index;
    }
}

// A binary target moves calcola and copia to top 4180, Num_a to top 4480 with width 3600, and
// Label2 and Label4 to top 4240. The focus then goes to calcola.
TEST_F(UnitListTest, BinaryTargetWidensTheResultAndMovesItsNeighbours) {
    choose(kNumbers, "decimali", "binari");
    EXPECT_EQ(model.control(ControlId::calcola).rect.top, 4180);
    EXPECT_EQ(model.control(ControlId::copia).rect.top, 4180);
    EXPECT_EQ(model.control(ControlId::Num_a).rect.top, 4480);
    EXPECT_EQ(model.control(ControlId::Num_a).rect.width, 3600);
    EXPECT_EQ(model.control(ControlId::Label2).rect.top, 4240);
    EXPECT_EQ(model.control(ControlId::Label4).rect.top, 4240);
    EXPECT_EQ(model.focus(), ControlId::calcola);
}

// Clicking the category already chosen still empties both choices and restores the decimal layout.
// Keys show up to kCommaKey, both displays have width 1935, and the tops are 2280 for the input
// row, 4440 for the result row and 4160 for the labels.
TEST_F(UnitListTest, CategoryClickRestoresTheNormalLayoutAndEmptiesTheChoices) {
    choose(kNumbers, "binari", "binari");
    choose_category(kNumbers);
    EXPECT_EQ(model.mis1().text, "");
    EXPECT_EQ(model.mis2().text, "");
    for (int key = 0; key < ConverterModel::kKeypadKeys; ++key) {
        EXPECT_EQ(key_visible(key), key <= ConverterModel::kCommaKey) << key;
    }
    EXPECT_EQ(model.control(ControlId::num_da).rect.width, 1935);
    EXPECT_EQ(model.control(ControlId::Num_a).rect.width, 1935);
    EXPECT_EQ(model.control(ControlId::Num_a).rect.top, 4440);
    for (const ControlId id : {ControlId::incolla, ControlId::dec}) {
        EXPECT_EQ(model.control(id).rect.top, 2280);
    }
    for (const ControlId id : {ControlId::copia, ControlId::calcola}) {
        EXPECT_EQ(model.control(id).rect.top, 4440);
    }
    for (const ControlId id : {ControlId::Label2, ControlId::Label4}) {
        EXPECT_EQ(model.control(id).rect.top, 4160);
    }
    EXPECT_TRUE(model.in_category(CategoryId::number_systems));
}

// A category click leaves the input untouched. The buffer keeps "4." from the keys "4,", num_da
// still shows "4,", and num_a keeps "100,00" from the earlier conversion.
TEST_F(UnitListTest, CategoryClickKeepsInputBufferAndDisplays) {
    choose(kLength, "Metro", "Centimetro");
    press("1");
    model.click_calcola();
    press("4,");
    choose_category(kWeight);
    EXPECT_EQ(model.cifre(), "4.");
    EXPECT_EQ(model.num_da(), "4,");
    EXPECT_EQ(model.num_a(), "100,00");
    EXPECT_TRUE(model.in_category(CategoryId::weight));
}

}  // namespace
}  // namespace vantile::core::testing
