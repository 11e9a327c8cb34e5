/*
 * Checks numeric_value, which reads a number from the start of a text and returns a double. The
 * cases cover decimal and exponent forms (with "d" also marking an exponent), skipped blanks,
 * texts holding no number, &H and &O prefixes, the limits of the double range, very long texts,
 * and random texts compared with strtod. The parameterised cases compare both value and sign bit.
 * PrintTo gives each case a one-line name. The last test feeds general_number_text output back in,
 * so the reader and the writer are checked against each other.
 */
#include "runtime/numeric_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "runtime/general_number_text.h"

namespace vantile::runtime {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ValueCase {
    std::string text;
    double expected;
};

// The text in quotes, with blanks shown as they are and every other character outside printable
// ASCII as an escape, so that each case has a distinct name on one line.
void PrintTo(const ValueCase& value_case, std::ostream* os) {
    *os << '"';
    // Tab, line feed and carriage return get their C escapes, so cases that differ only in these
    // characters still get different names.
    for (const char c : value_case.text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            *os << "\\t";
        } else if (c == '\n') {
            *os << "\\n";
        } else if (c == '\r') {
            *os << "\\r";
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Each other non-printable byte is written as two hex digits, high half then low half:
            // byte 0xC2 prints as \xC2.
            constexpr char kHex[] = "0123456789ABCDEF";
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0xf];
        } else {
            *os << c;
        }
    }
    *os << '"';
}

class NumericValueTest : public testing::TestWithParam<ValueCase> {};

// Compares bit for bit, so that -0 and +0 differ and "0.1" must be the nearest double.
TEST_P(NumericValueTest, ReadsExpectedValue) {
    const double value = numeric_value(GetParam().text);
    EXPECT_EQ(value, GetParam().expected);
    // EXPECT_EQ on doubles passes 0.0 against -0.0, so only this check makes "-0" fail if it reads
    // as negative zero.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().expected));
}

// Reading stops at the first character that cannot continue the number: "1.5.2" stops at the
// second point, "1,5" at the comma, and "12-3" at the minus. Leading zeros count for nothing.
INSTANTIATE_TEST_SUITE_P(Decimal, NumericValueTest,
                         testing::Values(ValueCase{"12", 12}, ValueCase{"+3", 3},
                                         ValueCase{"-7", -7}, ValueCase{"0.1", 0.1},
                                         ValueCase{".5", 0.5}, ValueCase{"-.5", -0.5},
                                         ValueCase{"5.", 5}, ValueCase{"007.250", 7.25},
                                         ValueCase{"1.5.2", 1.5}, ValueCase{"1,5", 1},
                                         ValueCase{"  12abc", 12}, ValueCase{"12-3", 12},
                                         ValueCase{"0.30000000000000004", 0.30000000000000004},
                                         ValueCase{"123456789012345678", 123456789012345678.0}));

// An exponent letter with no digits after it is ignored, so "1e", "1e+" and "1e-x" read as 1. The
// exponent ends at a point or a second letter ("1e5.5" reads 1e5). With no mantissa digit, "e5"
// and ".e5" read 0.
INSTANTIATE_TEST_SUITE_P(Exponent, NumericValueTest,
                         testing::Values(ValueCase{"1e5", 1e5}, ValueCase{"1E+5", 1e5},
                                         ValueCase{"2.5e-3", 2.5e-3}, ValueCase{"1d3", 1e3},
                                         ValueCase{"1D-3", 1e-3}, ValueCase{"-1.5E20", -1.5e20},
                                         ValueCase{"1e", 1}, ValueCase{"1e+", 1},
                                         ValueCase{"1e-x", 1}, ValueCase{"1e5.5", 1e5},
                                         ValueCase{"1e2e3", 100}, ValueCase{"e5", 0},
                                         ValueCase{".e5", 0}, ValueCase{"0.00012e4", 1.2}));

// Blanks, tabs and line feeds are skipped anywhere; carriage returns are not.
INSTANTIATE_TEST_SUITE_P(SkippedCharacters, NumericValueTest,
                         testing::Values(ValueCase{"\t\n 7", 7}, ValueCase{"1 2", 12},
                                         ValueCase{"- 5", -5}, ValueCase{"1 . 5 e 2", 150},
                                         ValueCase{" 1\t2\n3 ", 123}, ValueCase{"& H F F", 255},
                                         ValueCase{"12\r\n", 12}, ValueCase{"\r7", 0},
                                         ValueCase{"1\xC2\xA0"
                                                   "2",
                                                   1}));

// A sign or point with no digit, a doubled sign, words such as inf and nan, and the C prefix "0x"
// all yield 0. A NUL byte ends the text, so the "5" after it is never read.
INSTANTIATE_TEST_SUITE_P(NoNumber, NumericValueTest,
                         testing::Values(ValueCase{"", 0}, ValueCase{"   ", 0}, ValueCase{"-", 0},
                                         ValueCase{"+", 0}, ValueCase{".", 0}, ValueCase{"-.", 0},
                                         ValueCase{"--3", 0}, ValueCase{"abc", 0},
                                         ValueCase{"inf", 0}, ValueCase{"nan", 0},
                                         ValueCase{"0x10", 0}, ValueCase{"-0", 0.0},
                                         ValueCase{"-0.000", 0.0},
                                         ValueCase{std::string("\0"
                                                               "5",
                                                               2),
                                                   0}));

// &H or &O, in either case, is followed by digits of that base, and reading stops at the first
// digit that is not one ("&O18" is 1, "&H1F.8" is 31). No sign is taken on either side of the
// prefix. "&HFFFFFFFF" is not sign-extended. 2^53+3 is halfway between 2^53+2 and 2^53+4 and goes
// to the even one, 2^53+4 = 9007199254740996.
INSTANTIATE_TEST_SUITE_P(
    HexadecimalAndOctal, NumericValueTest,
    testing::Values(ValueCase{"&HFF", 255}, ValueCase{"&hff", 255}, ValueCase{"&HfF", 255},
                    ValueCase{"&O17", 15}, ValueCase{"&o17", 15}, ValueCase{"&O18", 1},
                    ValueCase{"&HFFFF", 65535}, ValueCase{"&HFFFFFFFF", 4294967295.0},
                    ValueCase{"&H1F.8", 31}, ValueCase{"&HFFG", 255}, ValueCase{"&H0000A", 10},
                    ValueCase{"&H", 0}, ValueCase{"&O", 0}, ValueCase{"&", 0}, ValueCase{"&X1", 0},
                    ValueCase{"&17", 0}, ValueCase{"-&HFF", 0}, ValueCase{"&H-1", 0},
                    ValueCase{"  &HA", 10},
                    // 2^53 + 1 is not a double: rounds to even, 2^53.
                    ValueCase{"&H20000000000001", 9007199254740992.0},
                    ValueCase{"&H20000000000003", 9007199254740996.0},
                    ValueCase{"&O400000000000000001", 9007199254740992.0}));

// Magnitudes beyond the doubles: +-inf above, 0 below.
INSTANTIATE_TEST_SUITE_P(
    Range, NumericValueTest,
    testing::Values(ValueCase{"1e308", 1e308},
                    ValueCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
                    ValueCase{"1.8e308", kInfinity}, ValueCase{"-1e400", -kInfinity},
                    ValueCase{"1e99999999999999999999999999", kInfinity},
                    ValueCase{"-1e-99999999999999999999999999", 0.0},
                    ValueCase{"0e99999999999999999999", 0.0},
                    ValueCase{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
                    ValueCase{"3e-324", std::numeric_limits<double>::denorm_min()},
                    ValueCase{"2e-324", 0.0}, ValueCase{"1e-400", 0.0},
                    ValueCase{"2.2250738585072014e-308", std::numeric_limits<double>::min()}));

// Neither 10^500 nor 10^-501 fits a double. The digit position and the exponent must be combined
// before converting: 10^-501 × 10^510 = 10^9.
TEST(NumericValueLongTextTest, LeadingZerosAndExponentOffsetEachOther) {
    EXPECT_EQ(numeric_value("0." + std::string(500, '0') + "1e510"), 1e9);
    EXPECT_EQ(numeric_value("1" + std::string(500, '0') + "e-500"), 1);
    EXPECT_EQ(numeric_value(std::string(10000, '0') + "42"), 42);
}

// 10000 nines is about 10^10000. 300 hex F's and 400 octal 7s are each about 2^1200, above
// DBL_MAX, so all three overflow to infinity.
TEST(NumericValueLongTextTest, ManyDigitsOverflowOrVanish) {
    EXPECT_EQ(numeric_value(std::string(10000, '9')), kInfinity);
    EXPECT_EQ(numeric_value("0." + std::string(10000, '0') + "1"), 0.0);
    EXPECT_EQ(numeric_value("&H" + std::string(300, 'F')), kInfinity);
    EXPECT_EQ(numeric_value("&O" + std::string(400, '7')), kInfinity);
}

// A long exponent is read only up to a cap; the value it stands for must still vanish or
// overflow, also when the mantissa's own digits pull the exponent back towards the range.
TEST(NumericValueLongTextTest, ExponentsBeyondTheCapVanishOrOverflow) {
    // Leading zeros do not count as digits. Even after the seven mantissa digits move the exponent
    // back, 3.000005e6 × 10^-3300000 still underflows to 0.
    EXPECT_EQ(numeric_value("003000005e-3300000"), 0.0);
    // 3000005e-330 is 3.000005e-324, which is above half of denorm_min (about 2.47e-324), so it
    // rounds up to denorm_min rather than to zero.
    EXPECT_EQ(numeric_value("3000005e-330"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(numeric_value("9999999e-3300000"), 0.0);
    EXPECT_EQ(numeric_value("0.0000001e3300000"), kInfinity);
}

// 1 + 2^-53 lies exactly halfway between 1 and the next double; ties go to even (1). Any
// non-zero digit after it, however far away, makes it round up. These decide on digits far
// beyond the first hundreds.
TEST(NumericValueLongTextTest, DigitsFarBeyondTheHalfwayPointDecideRounding) {
    // This is the exact decimal expansion of 1 + 2^-53: 2^-53 is
    // 1.1102230246251565404236316680908203125e-16.
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    const double next = std::nextafter(1.0, 2.0);
    EXPECT_EQ(numeric_value(halfway), 1.0);
    EXPECT_EQ(numeric_value(halfway + std::string(10000, '0')), 1.0);
    EXPECT_EQ(numeric_value(halfway + std::string(10000, '0') + "1"), next);
    // An exponent after a 10000-digit mantissa must not cause the far non-zero digit to be lost.
    EXPECT_EQ(numeric_value(halfway + std::string(10000, '0') + "1e0"), next);
    EXPECT_EQ(numeric_value("-" + halfway + std::string(9000, '0') + "7"), -next);
}

// A million leading blanks are skipped, a million ones overflow, and a million-digit exponent
// saturates to infinity.
TEST(NumericValueLongTextTest, ReadsAMillionCharacters) {
    EXPECT_EQ(numeric_value(std::string(1000000, ' ') + "7"), 7);
    EXPECT_EQ(numeric_value(std::string(1000000, '1')), kInfinity);
    EXPECT_EQ(numeric_value("1e" + std::string(1000000, '9')), kInfinity);
}

// Texts with random digits, point and exponent must read as the C library's correctly rounded
// conversion of the same text.
TEST(NumericValueRandomTest, MatchesCorrectlyRoundedConversion) {
    // A fixed seed makes a failing text come back on every run. The streamed text names it.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> digit('0', '9');
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> exponent(-330, 330);
    for (int round = 0; round < 2000; ++round) {
        std::string text(static_cast<std::size_t>(length(generator)), '0');
        for (char& c : text) {
            c = static_cast<char>(digit(generator));
        }
        // The point goes at index length % size, which can be 0 (".123") but never after the last
        // digit. With up to 40 digits and exponents of ±330, the texts reach past both ends of the
        // double range and into the subnormals.
        text.insert(static_cast<std::size_t>(length(generator)) % text.size(), ".");
        text += "e" + std::to_string(exponent(generator));
        EXPECT_EQ(numeric_value(text), std::strtod(text.c_str(), nullptr)) << text;
    }
}

// The general number text of a double reads back as the double rounded to 15 digits.
TEST(NumericValueRandomTest, ReadsBackGeneralNumberText) {
    // Values are spread from 1e-300 to 1e301. Whether pow is exact does not matter, because the
    // expected value is the product itself.
    std::mt19937_64 generator(42);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int round = 0; round < 2000; ++round) {
        const double value = mantissa(generator) * std::pow(10.0, exponent(generator));
        const std::string text = general_number_text(value);
        const double read = numeric_value(text);
        // A 15-digit text is off by at most half a unit in its 15th digit, a relative error below
        // 1e-14.
        EXPECT_NEAR(read / value, 1.0, 1e-14) << text;
        // Writing the read-back value must reproduce the same 15 digits and notation.
        EXPECT_EQ(general_number_text(read), text);
    }
}

}  // namespace
}  // namespace vantile::runtime
