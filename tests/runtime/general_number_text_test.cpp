/*
 * Checks general_number_text against whole expected texts, leading blank included. The groups
 * cover fixed notation, cutting binary values to 15 significant digits, exponents raised by
 * rounding, exact halves, and special values. Each group instantiates the same parameterised test.
 * PrintTo names each case by the value's shortest round-trip text, so a failure shows which double
 * was meant, not a rounded display of it.
 */
#include "runtime/general_number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <ostream>
#include <string>

namespace vantile::runtime {
namespace {

struct TextCase {
    double value;
    std::string expected;
};

// The case's value as its shortest round-trip text, and the text expected.
void PrintTo(const TextCase& text_case, std::ostream* os) {
    // A shortest round-trip text has at most 17 significant digits plus sign, point and exponent,
    // which fits in 32 characters.
    char value[32];
    const auto end = std::to_chars(value, value + sizeof value, text_case.value).ptr;
    *os << std::string_view(value, end) << " as \"" << text_case.expected << '"';
}

class GeneralNumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(GeneralNumberTextTest, WritesExpectedText) {
    EXPECT_EQ(general_number_text(GetParam().value), GetParam().expected);
}

// The fixed range runs from .0001 (exponent -4) to 1e14 (exponent 14), the largest fixed value
// with a 15-digit integer part. Values below one are written with no zero before the point.
INSTANTIATE_TEST_SUITE_P(FixedNotation, GeneralNumberTextTest,
                         testing::Values(TextCase{1, " 1"}, TextCase{-1, "-1"},
                                         TextCase{100, " 100"}, TextCase{-1234.5, "-1234.5"},
                                         TextCase{0.5, " .5"}, TextCase{-0.25, "-.25"},
                                         TextCase{0.1, " .1"}, TextCase{0.0001, " .0001"},
                                         TextCase{-0.000123, "-.000123"},
                                         TextCase{1e14, " 100000000000000"},
                                         TextCase{999999999999999, " 999999999999999"},
                                         TextCase{123456.7890123, " 123456.7890123"}));

// The 17-digit binary values are cut to 15 significant digits.
INSTANTIATE_TEST_SUITE_P(FifteenDigits, GeneralNumberTextTest,
                         testing::Values(TextCase{1.0 / 3.0, " .333333333333333"},
                                         TextCase{2.0 / 3.0, " .666666666666667"},
                                         TextCase{0.1 + 0.2, " .3"},
                                         TextCase{-2.0 / 3.0, "-.666666666666667"},
                                         TextCase{1234567.8901234567, " 1234567.89012346"}));

// 1e15 and 1.5e-5 lie just outside the fixed range. Exponents get at least two digits ("E-05") and
// keep a third when they have one ("E+100"). 123456789012345678 is stored as 123456789012345680,
// so its 16th digit is 6 and the 15 digits round up to ...346.
INSTANTIATE_TEST_SUITE_P(ExponentNotation, GeneralNumberTextTest,
                         testing::Values(TextCase{1e15, " 1E+15"}, TextCase{-1e15, "-1E+15"},
                                         TextCase{1.5e-5, " 1.5E-05"}, TextCase{0.00001, " 1E-05"},
                                         TextCase{123456789012345678.0, " 1.23456789012346E+17"},
                                         TextCase{1e100, " 1E+100"},
                                         TextCase{-2.5e-100, "-2.5E-100"}));

// Rounding to 15 digits may change the exponent, and the notation follows the rounded one.
INSTANTIATE_TEST_SUITE_P(RoundedExponent, GeneralNumberTextTest,
                         testing::Values(TextCase{999999999999999.9, " 1E+15"},
                                         TextCase{99999999999999.99, " 100000000000000"},
                                         TextCase{0.00009999999999999999, " .0001"},
                                         TextCase{-0.00009999999999999999, "-.0001"}));

// 1000000000000005 is exact in binary and lies exactly halfway between two 15-digit values;
// halves round away from zero.
INSTANTIATE_TEST_SUITE_P(ExactHalves, GeneralNumberTextTest,
                         testing::Values(TextCase{1000000000000005.0, " 1.00000000000001E+15"},
                                         TextCase{-1000000000000005.0, "-1.00000000000001E+15"},
                                         TextCase{1000000000000004.0, " 1E+15"}));

// Negative zero and a NaN with its sign bit set both print as positive. DBL_MAX's digits
// 1.79769313486231|57 round up to ...232. DBL_MIN's digits 2.22507385850720|14 round down, and the
// trailing zero is dropped, giving 2.2250738585072.
INSTANTIATE_TEST_SUITE_P(
    SpecialValues, GeneralNumberTextTest,
    testing::Values(TextCase{0.0, " 0"}, TextCase{-0.0, " 0"},
                    TextCase{std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
                    TextCase{std::numeric_limits<double>::lowest(), "-1.79769313486232E+308"},
                    TextCase{std::numeric_limits<double>::min(), " 2.2250738585072E-308"},
                    TextCase{std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
                    TextCase{-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-324"},
                    TextCase{std::numeric_limits<double>::infinity(), " Inf"},
                    TextCase{-std::numeric_limits<double>::infinity(), "-Inf"},
                    TextCase{std::numeric_limits<double>::quiet_NaN(), " NaN"},
                    TextCase{-std::numeric_limits<double>::quiet_NaN(), " NaN"}));

}  // namespace
}  // namespace vantile::runtime
