/*
 * Converts pasted numbers between the decimal, hexadecimal and binary systems of the numbers
 * category. Each case is checked on the result and, where given, on the input display. convert
 * picks both units, pastes the input and computes, in that order. Further tests check the values
 * kept behind a display and the too-large text for overlong inputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/core/converter_fixture.h"
#include "tests/printable.h"

namespace vantile::core::testing {
namespace {

constexpr const char* kTooLarge = "valore troppo elevato";
constexpr const char* kPlaceholder = "immetti numero";

struct Conversion {
    const char* source;
    const char* target;
    std::string input;  // pasted: a value for a decimal source, the digits otherwise
    std::string result;
    const char* input_shown;  // nullptr: not checked
};

void PrintTo(const Conversion& c, std::ostream* os) {
    *os << vantile::test_support::printable(c.input) << " " << c.source << " to " << c.target;
}

class NumberSystemsTest : public ConverterTest, public ::testing::WithParamInterface<Conversion> {
  protected:
    // The units must be chosen before the paste, since the pasted text is read according to the
    // source system.
    void convert(const Conversion& c) {
        choose(kNumbers, c.source, c.target);
        clipboard.set(c.input);
        model.click_incolla();
        model.click_calcola();
    }
};

TEST_P(NumberSystemsTest, ResultDisplay) {
    const Conversion& c = GetParam();
    convert(c);
    EXPECT_EQ(model.num_a(), c.result);
    if (c.input_shown != nullptr) {
        EXPECT_EQ(model.num_da(), c.input_shown);
    }
    // For every case here, a pasted input and a compute leave no keyed digits.
    EXPECT_EQ(model.cifre(), "");
}

// The cases show that a decimal source keeps only the whole part (10.7 gives A). A value below one
// gives an empty result with the input shown in exponent form. A negative value gives an empty
// result with the placeholder in the input. 4294967295 is the largest value that still converts.
INSTANTIATE_TEST_SUITE_P(
    FromDecimal, NumberSystemsTest,
    ::testing::Values(
        Conversion{"decimali", "esadecimali", "255", "FF", "255,00"},
        Conversion{"decimali", "binari", "255", "11111111", "255,00"},
        Conversion{"decimali", "esadecimali", "4294967295", "FFFFFFFF", nullptr},
        Conversion{"decimali", "binari", "4294967295", std::string(32, '1'), nullptr},
        // Too large for hexadecimal, the input keeps its keyed form.
        Conversion{"decimali", "esadecimali", "4294967296", kTooLarge, "4.294.967.296,"},
        Conversion{"decimali", "esadecimali", "1.23456789012345E+40", kTooLarge, "1,23E+40"},
        Conversion{"decimali", "binari", "4294967296", kTooLarge, nullptr},
        Conversion{"decimali", "esadecimali", "10.7", "A", "10,70"},
        Conversion{"decimali", "esadecimali", "0.5", "", "5,00E-01"},
        Conversion{"decimali", "binari", "0.5", "", "5,00E-01"},
        Conversion{"decimali", "esadecimali", "-3", "", kPlaceholder},
        Conversion{"decimali", "binari", "-3", "", kPlaceholder},
        Conversion{"decimali", "binari", "1E+40", kTooLarge, nullptr},
        Conversion{"decimali", "decimali", "10.7", "10,70", "10,"}));

// The cases show that a hexadecimal source converts up to FFFFFFFF to decimal but up to 1FFFFFFFF,
// 33 ones, to binary. Leading spaces are accepted. Lowercase digits and zero give the placeholder.
// Hexadecimal to hexadecimal copies the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    FromHexadecimal, NumberSystemsTest,
    ::testing::Values(
        Conversion{"esadecimali", "decimali", "FFFFFFFF", "4.294.967.295,00", "FFFFFFFF"},
        Conversion{"esadecimali", "decimali", "100000000", kTooLarge, nullptr},
        Conversion{"esadecimali", "binari", "100000000", "1" + std::string(32, '0'), nullptr},
        Conversion{"esadecimali", "binari", "1FFFFFFFF", std::string(33, '1'), nullptr},
        Conversion{"esadecimali", "binari", "200000000", kTooLarge, nullptr},
        Conversion{"esadecimali", "binari", "10", "10000", nullptr},
        Conversion{"esadecimali", "decimali", "   FF", "255,00", nullptr},
        Conversion{"esadecimali", "decimali", "ff", "", kPlaceholder},
        Conversion{"esadecimali", "binari", "000", "", kPlaceholder},
        Conversion{"esadecimali", "esadecimali", "ff", "ff", "ff"},
        Conversion{"esadecimali", "binari", std::string(200, 'F'), kTooLarge, nullptr},
        Conversion{"esadecimali", "decimali", std::string(200, 'F'), kTooLarge, nullptr}));

// The binary digits are not checked: "12" gives 4 because the digits are weighted as 1×2 + 2×1.
// Zero and empty input give the placeholder. 33 ones are already too large for decimal, and binary
// to binary copies "0102" unchanged.
INSTANTIATE_TEST_SUITE_P(
    FromBinary, NumberSystemsTest,
    ::testing::Values(Conversion{"binari", "decimali", "1010", "10,00", "1010"},
                      Conversion{"binari", "decimali", "12", "4,00", nullptr},
                      Conversion{"binari", "esadecimali", "11111111", "FF", nullptr},
                      Conversion{"binari", "esadecimali", "0", "", kPlaceholder},
                      Conversion{"binari", "decimali", "", "", kPlaceholder},
                      Conversion{"binari", "decimali", std::string(33, '1'), kTooLarge, nullptr},
                      Conversion{"binari", "esadecimali", std::string(200, '1'), kTooLarge,
                                 nullptr},
                      Conversion{"binari", "binari", "0102", "0102", "0102"}));

// The display says too large, yet the computed value of 4294967296 is still kept in valore_a.
TEST_F(ConverterTest, HexadecimalToDecimalKeepsTheTooLargeValue) {
    choose(kNumbers, "esadecimali", "decimali");
    clipboard.set("100000000");
    model.click_incolla();
    model.click_calcola();
    EXPECT_EQ(model.valore_a(), 4294967296.0);
}

// A binary result is built as text only, so both values stay zero. A binary source, by contrast,
// does set valore_a (101 gives 5).
TEST_F(ConverterTest, BinaryResultsLeaveTheValuesAtZero) {
    choose(kNumbers, "esadecimali", "binari");
    press("FF");
    model.click_calcola();
    EXPECT_EQ(model.num_a(), "11111111");
    EXPECT_EQ(model.valore_a(), 0);
    EXPECT_EQ(model.valore_da(), 0);

    choose(kNumbers, "binari", "esadecimali");
    press("101");
    model.click_calcola();
    EXPECT_EQ(model.num_a(), "5");
    EXPECT_EQ(model.valore_a(), 5);
}

// 200 ones is too large for every other system from either source. Same-system pairs are skipped
// because they copy the text as shown in the cases above.
TEST_F(ConverterTest, OverlongInputsAreTooLargeForTheOtherSystems) {
    for (const char* source : {"binari", "esadecimali"}) {
        for (const char* target : {"decimali", "esadecimali", "binari"}) {
            choose(kNumbers, source, target);
            clipboard.set(std::string(200, '1'));
            model.click_incolla();
            model.click_calcola();
            if (std::string(source) != target) {
                EXPECT_EQ(model.num_a(), kTooLarge) << source << " " << target;
            }
        }
    }
}

}  // namespace
}  // namespace vantile::core::testing
