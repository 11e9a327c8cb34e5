/*
 * Tests the two base helpers. read_in_base sums each character's digit value times its place
 * weight, counting digits and upper-case letters and treating any other character as 0.
 * write_in_base writes the whole part of a value in a base, gives an empty text below 1, and gives
 * no text at all once the value has too many digits.
 */
#include "numbers/number_systems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace vantile::numbers {
namespace {

TEST(ReadInBase, AddsEachCharacterTimesItsWeight) {
    const struct {
        const char* text;
        int base;
        double value;
    } cases[] = {
        {"FF", 16, 255},
        {"   FF", 16, 255},
        {"ff", 16, 0},  // lower-case letters count 0
        {"1a", 16, 16},
        {"G1", 16, 1},
        {"10", 16, 16},
        {"FFFFFFFF", 16, 4294967295.0},
        {"100000000", 16, 4294967296.0},
        {"1010", 2, 10},
        {"12", 2, 4},   // digits keep their value in base 2
        {"1 0", 2, 4},  // an inner blank is a digit worth 0
        {"A", 2, 0},
        {"", 16, 0},
        {"    ", 2, 0},
    };
    // "1a" in base 16 is 1×16 + 0 = 16, and "   FF" equals "FF" because a leading blank weighs as
    // a zero digit.
    for (const auto& c : cases) {
        EXPECT_EQ(read_in_base(c.text, c.base), c.value) << c.text << " base " << c.base;
    }
}

TEST(ReadInBase, ZerosBeyondTheDoubleRangeAddNothing) {
    // The weights of these leading zeros, 16^400 and 2^1100, lie beyond the double range, yet the
    // sums stay exactly 1 and 3; the third input's own value, 16^400, does overflow to infinity.
    EXPECT_EQ(read_in_base(std::string(400, '0') + "1", 16), 1);
    EXPECT_EQ(read_in_base(std::string(1100, '0') + "11", 2), 3);
    EXPECT_TRUE(std::isinf(read_in_base("1" + std::string(400, '0'), 16)));
}

TEST(WriteInBase, WholePartInTheDigitsOfTheBase) {
    const struct {
        double value;
        int base;
        const char* text;
    } cases[] = {
        {255, 16, "FF"},
        {255, 2, "11111111"},
        {10, 2, "1010"},
        {0x1F3, 16, "1F3"},
        {10.7, 16, "A"},
        {1, 2, "1"},
        {1, 16, "1"},
        {16, 16, "10"},
        {15.999, 16, "F"},
        {4294967295.0, 16, "FFFFFFFF"},
        {4294967296.0, 16, "100000000"},
        {9007199254740991.0, 2, "11111111111111111111111111111111111111111111111111111"},
        {0.5, 16, ""},
        {0, 2, ""},
        {-3, 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(write_in_base(c.value, c.base), c.text) << c.value << " base " << c.base;
    }
}

// Exact powers of the base must not lose or gain a digit to the logarithm.
TEST(WriteInBase, ExactPowersOfTheBase) {
    for (int exponent = 0; exponent <= 100; ++exponent) {
        EXPECT_EQ(write_in_base(std::ldexp(1.0, exponent), 2), "1" + std::string(exponent, '0'))
            << "2^" << exponent;
        if (exponent % 4 == 0) {
            EXPECT_EQ(write_in_base(std::ldexp(1.0, exponent), 16),
                      "1" + std::string(exponent / 4, '0'))
                << "16^" << exponent / 4;
        }
        // 2^n − 1 is exact in a double only up to n = 53; above that it rounds up to 2^n, so 2^54
        // − 1 is written as a one and 54 zeros.
        if (exponent >= 1) {
            EXPECT_EQ(
                write_in_base(std::pow(2.0, exponent) - 1, 2),
                exponent <= 53 ? std::string(exponent, '1') : "1" + std::string(exponent, '0'))
                << "2^" << exponent << " - 1";
        }
    }
}

TEST(WriteInBase, ValuesBeyondTheMostDigitsGiveNothing) {
    for (const double value :
         {std::ldexp(1.0, 101), std::ldexp(1.0, 404), 1e300, std::numeric_limits<double>::max(),
          std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(write_in_base(value, 2), std::nullopt) << value;
    }
    // 2^101 has 102 binary digits and gives nothing, while 2^101 − 2^49, exact in a double and 101
    // digits long, still gives a text.
    EXPECT_NE(write_in_base(std::ldexp(1.0, 101) - std::ldexp(1.0, 49), 2), std::nullopt);
    EXPECT_EQ(write_in_base(std::ldexp(1.0, 404), 16), std::nullopt);
}

}  // namespace
}  // namespace vantile::numbers
