#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/core/converter_fixture.h"

// The input display while a number is keyed, when other actions come between the keys.
namespace vantile::core::testing {
namespace {

struct Keying {
    const char* name;
    int category;
    // Keypad captions ("0" to "9", ",", "A" to "F") and actions: '=' compute, '~' change of
    // sign, '<' backspace, '#' decimals key, '@' switch to English, 'p' paste "3.25",
    // 'u' choose Metro to Metro (or Celsius to Celsius in temperature).
    const char* steps;
    const char* cifre;
    const char* shown;
};

// Names the case in test listings and failure reports.
void PrintTo(const Keying& c, std::ostream* out) {
    *out << c.name;
}

class KeyedDisplayTest : public ConverterTest, public ::testing::WithParamInterface<Keying> {
  protected:
    void run(char step) {
        switch (step) {
            case '=':
                model.click_calcola();
                break;
            case '~':
                model.click_chs();
                break;
            case '<':
                model.click_cancuno();
                break;
            case '#':
                model.click_dec();
                break;
            case '@':
                model.click_lingua("en");
                break;
            case 'p':
                clipboard.set("3.25");
                model.click_incolla();
                break;
            case 'u':
                choose_source(GetParam().category == kTemperature ? "Celsius" : "Metro");
                choose_target(GetParam().category == kTemperature ? "Celsius" : "Metro");
                break;
            default:
                press(std::string(1, step));
        }
    }
};

TEST_P(KeyedDisplayTest, ShowsTheWholePartAndEveryKeyedDecimal) {
    choose_category(GetParam().category);
    for (const char* step = GetParam().steps; *step != '\0'; ++step) run(*step);
    EXPECT_EQ(model.cifre(), GetParam().cifre);
    EXPECT_EQ(model.num_da(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KeyedDisplayTest,
    ::testing::Values(
        Keying{"KeysOnly", kLength, "12,345", "12.345", "12,345"},
        Keying{"PlaceholderThenAKey", kLength, "1,5=2", "1.52", "1,52"},
        Keying{"PlaceholderInAnotherLanguageThenAKey", kLength, "1,5=@2", "1.52", "1,52"},
        Keying{"ChangeOfSignThenAKey", kTemperature, "1,5~2", "-1.52", "-1,52"},
        Keying{"ChangeOfSignOfAFractionThenAKey", kTemperature, ",5~2", "-.52", "-,52"},
        Keying{"BackspaceThenAKey", kLength, "1,55<7", "1.57", "1,57"},
        Keying{"BackspaceOverThePointThenAKey", kLength, "1,5<<,7", "1.7", "1,7"},
        Keying{"ExponentKeyMovesTheWholePart", kLength, "1,5E1", "1.5E1", "15,5E1"},
        Keying{"ComputeThenANewNumber", kLength, "u1,5=7", "7", "7,"},
        Keying{"DecimalsKeyThenANewNumber", kLength, "u1,5#37", "7", "7,"},
        Keying{"PasteThenANewNumber", kLength, "1,5p,7", ".7", ",7"},
        Keying{"SameDisplayLengthFromAnotherWriter", kLength, "u12,3=45,6", "45.6", "45,6"}),
    [](const ::testing::TestParamInfo<Keying>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantile::core::testing
