/*
 * Checks how the two displays render numbers with Italian separators. It covers the fixed or
 * scientific form after a compute, the keyed form that grows key by key, and the decimals key,
 * which waits for one keypad key and then re-renders both displays. A separate test builds an
 * English window to show that the keyed form follows that window's separators.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

class DisplayFormatTest : public ConverterTest {
  protected:
    void set_decimals(int decimals) {
        // After click_dec the next keypad key is read as a count, so the digit key with index
        // `decimals` sets it; only 0 to 9 have digit keys.
        model.click_dec();
        model.click_command1(decimals);
    }
    // The value arrives through the clipboard and is converted to the same unit, so both
    // displays show it after the compute.
    void compute_same_unit(const std::string& value) {
        choose(kLength, "Metro", "Metro");
        clipboard.set(value);
        // The paste sets the input from the clipboard's reading, so valore_da holds exactly that
        // number when the compute runs.
        model.click_incolla();
        model.click_calcola();
    }
};

struct Rendered {
    int decimals;
    const char* value;
    const char* shown;
};

void PrintTo(const Rendered& c, std::ostream* os) {
    *os << c.value << " with " << c.decimals << " decimals";
}

class ResultDisplayTest : public DisplayFormatTest,
                          public ::testing::WithParamInterface<Rendered> {};

TEST_P(ResultDisplayTest, BothDisplaysFollowTheFixedOrScientificRule) {
    const Rendered& c = GetParam();
    set_decimals(c.decimals);
    compute_same_unit(c.value);
    EXPECT_EQ(model.num_a(), c.shown);
    EXPECT_EQ(model.num_da(), c.shown);
}

// Magnitudes above 1 go fixed, with point grouping and comma decimals. 1 itself, fractions and
// large magnitudes go scientific. The limit depends on sign and decimals: 9999999999999.99 stays
// fixed but -9999000000001 does not, and with 9 decimals 1000000 is already scientific. "1.005"
// shows "1,00" because the nearest double lies just below 1.005.
INSTANTIATE_TEST_SUITE_P(
    ItalianSeparators, ResultDisplayTest,
    ::testing::Values(Rendered{2, "1234.5", "1.234,50"}, Rendered{2, "-1234.5", "-1.234,50"},
                      Rendered{2, "1", "1,00E+00"}, Rendered{2, "-1", "-1,00E+00"},
                      Rendered{2, "1.005", "1,00"}, Rendered{2, "0.5", "5,00E-01"},
                      Rendered{2, "-0.05", "-5,00E-02"},
                      Rendered{2, "9999999999999.99", "9.999.999.999.999,99"},
                      Rendered{2, "10000000000000", "1,00E+13"},
                      Rendered{2, "-9999000000000", "-9.999.000.000.000,00"},
                      Rendered{2, "-9999000000001", "-1,00E+13"},
                      Rendered{9, "999999.999999999", "999.999,999999999"},
                      Rendered{9, "1000000", "1,00E+06"}, Rendered{0, "1234", "1.234,"},
                      Rendered{0, "1234.5", "1.235,"}, Rendered{4, "2.5", "2,5000"}));

TEST_F(DisplayFormatTest, ZeroEmptiesTheResultButShowsTheInput) {
    compute_same_unit("0");
    EXPECT_EQ(model.num_a(), "");
    EXPECT_EQ(model.num_da(), "0,00");
}

TEST_F(DisplayFormatTest, KeyedDigitsKeepTheirDecimalsKeyByKey) {
    const std::vector<std::pair<char, const char*>> steps = {
        {'1', "1,"},     {'2', "12,"},    {'3', "123,"},
        {'4', "1.234,"}, {',', "1.234,"}, {'5', "1.234,5"},
    };
    // The keyed form ends with the separator until a decimal is keyed, so the comma key itself
    // changes nothing shown.
    for (const auto& [key, shown] : steps) {
        press(std::string(1, key));
        EXPECT_EQ(model.num_da(), shown) << "after " << key;
    }
    EXPECT_EQ(model.valore_da(), 1234.5);
}

TEST_F(DisplayFormatTest, LeadingZeroShowsOnlyTheSeparator) {
    press("0");
    // A lone leading 0 renders as the separator alone, yet the keyed ",05" still reads as 0.05.
    EXPECT_EQ(model.num_da(), ",");
    press(",05");
    EXPECT_EQ(model.num_da(), ",05");
    EXPECT_EQ(model.valore_da(), 0.05);
}

TEST_F(DisplayFormatTest, LongKeyedNumbersSwitchToTheKeyedScientificForm) {
    press("123456789012345");  // 15 digits: " 123456789012345" is short enough
    EXPECT_EQ(model.num_da(), "123.456.789.012.345,");
    press("6");
    EXPECT_EQ(model.num_da(), "1,23E+15");
    press("0000");
    model.click_chs();  // the negative form writes a sign only for negative exponents
    EXPECT_EQ(model.num_da(), "-1,23E19");
}

TEST_F(DisplayFormatTest, DecimalsKeyReRendersBothDisplays) {
    compute_same_unit("1234.5");
    model.click_dec();
    // attesa_dec marks that the next keypad key sets the decimals instead of being entered.
    EXPECT_TRUE(model.attesa_dec());
    press("4");
    EXPECT_FALSE(model.attesa_dec());
    EXPECT_EQ(model.num_decimali(), 4);
    EXPECT_EQ(model.num_da(), "1.234,5000");
    EXPECT_EQ(model.num_a(), "1.234,5000");
    EXPECT_EQ(model.valore_da(), 1234.5);  // the key is not entered
}

TEST_F(DisplayFormatTest, DecimalsFollowedByTheCommaKeyChangesNothing) {
    compute_same_unit("1234.5");
    model.click_dec();
    // The comma key ends the wait without a count: the decimals stay 2 and nothing is entered.
    press(",");
    EXPECT_FALSE(model.attesa_dec());
    EXPECT_EQ(model.num_decimali(), 2);
    EXPECT_EQ(model.num_da(), "1.234,50");
    EXPECT_EQ(model.cifre(), "");
    press("7");  // the next key is a digit again
    EXPECT_EQ(model.valore_da(), 7);
}

TEST_F(DisplayFormatTest, DecimalsFollowedByALetterKeyMeansNoDecimals) {
    compute_same_unit("1234.5");
    model.click_dec();
    // A letter key gives 0 decimals, so 1234.5 rounds to 1.235 and only the separator is left
    // after it.
    press("C");
    EXPECT_EQ(model.num_decimali(), 0);
    EXPECT_EQ(model.num_a(), "1.235,");
}

TEST_F(DisplayFormatTest, ChangingTheDecimalsEndsTheKeyedNumber) {
    press("12");
    // The decimals key ends the keyed "12": the 3 sets the count, the display re-renders 12 with
    // three decimals, and the next digit starts a new number.
    model.click_dec();
    press("3");
    EXPECT_EQ(model.cifre(), "");
    EXPECT_EQ(model.num_da(), "12,000");
    press("4");
    EXPECT_EQ(model.valore_da(), 4);
}

TEST(DisplayFormatSeparators, KeyedFormUsesThePlainSeparatorsToo) {
    // The expected "1,234.5" shows that the first separator groups thousands and the second marks
    // decimals.
    MemoryConverter window({",", "."}, shared::ProgramState{"en"});
    ConverterModel& model = window.model;
    for (const int key : {1, 2, 3, 4, ConverterModel::kCommaKey, 5}) model.click_command1(key);
    EXPECT_EQ(model.num_da(), "1,234.5");
}

}  // namespace
}  // namespace vantile::core::testing
