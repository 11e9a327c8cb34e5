/*
 * Checks format_pattern, which formats a double by a pattern of up to three sections
 * (positive;negative;zero) built from digit placeholders, grouping commas, a decimal point and an
 * exponent part. The output uses the given thousands and decimal separators. Most cases use
 * Italian separators, so the pattern's "," and "." visibly turn into "." and ",". The groups cover
 * fixed patterns, half-away rounding on the exact binary value, the limits of the whole-number
 * path, scientific and keyed patterns, section choice, placeholders, other separators, and
 * non-finite values or empty patterns.
 */
#include "runtime/pattern_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace vantile::runtime {
namespace {

// As the expected texts show, the thousands separator is "." and the decimal separator is ",".
const Separators kItalian{".", ","};

struct PatternCase {
    double value;
    std::string pattern;
    std::string expected;
};

// The value is printed at the stream's default six significant digits, so 999999.999999999 shows
// as 1e+06.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.value << " with \"" << c.pattern << '"';
}

class ItalianPatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(ItalianPatternTest, FormatsWithItalianSeparators) {
    EXPECT_EQ(format_pattern(GetParam().value, GetParam().pattern, kItalian), GetParam().expected);
}

// A trailing point with no decimal placeholders still writes the decimal separator ("1.234,").
// Each negative section writes its own "-", so no extra minus is added.
constexpr const char* kFixed0 = "#,##0.;-#,##0.;#,##0.";
constexpr const char* kFixed1 = "#,##0.0;-#,##0.0;#,##0.0";
constexpr const char* kFixed2 = "#,##0.00;-#,##0.00;#,##0.00";
constexpr const char* kFixed9 = "#,##0.000000000;-#,##0.000000000;#,##0.000000000";
// The zero section's "E-" writes a sign only for negative exponents, so zero becomes "0,00E00".
constexpr const char* kScientific = "0.00E+00;-0.00E+00;0.00E-00";

// Large values are written with all their exact digits and full grouping: 1e20 gives 21 digits in
// seven groups.
INSTANTIATE_TEST_SUITE_P(
    FixedPatterns, ItalianPatternTest,
    testing::Values(PatternCase{1234.5, kFixed2, "1.234,50"},
                    PatternCase{-1234.5, kFixed2, "-1.234,50"}, PatternCase{0, kFixed2, "0,00"},
                    PatternCase{-0.0, kFixed2, "0,00"}, PatternCase{123, kFixed2, "123,00"},
                    PatternCase{1000, kFixed2, "1.000,00"},
                    PatternCase{100000, kFixed2, "100.000,00"},
                    PatternCase{9999999999999.99, kFixed2, "9.999.999.999.999,99"},
                    PatternCase{1e20, kFixed2, "100.000.000.000.000.000.000,00"},
                    PatternCase{999999.999999999, kFixed9, "999.999,999999999"},
                    PatternCase{1234, kFixed0, "1.234,"}, PatternCase{-1234, kFixed0, "-1.234,"},
                    PatternCase{0, kFixed0, "0,"}, PatternCase{1234567.891, kFixed1, "1.234.567,9"},
                    PatternCase{0.5, kFixed2, "0,50"}));

// Halves away from zero, decided on the exact binary value.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ItalianPatternTest,
    testing::Values(PatternCase{0.125, kFixed2, "0,13"}, PatternCase{-0.125, kFixed2, "-0,13"},
                    PatternCase{2.675, kFixed2, "2,67"},  // stored as 2.67499999999999982...
                    PatternCase{1.005, kFixed2, "1,00"},  // stored as 1.00499999999999989...
                    PatternCase{999.995, kFixed2,
                                "1.000,00"},  // stored as 999.99500000000000454...
                    PatternCase{2.5, kFixed0, "3,"}, PatternCase{1.5, kFixed0, "2,"},
                    PatternCase{-2.5, kFixed0, "-3,"}, PatternCase{999.96, kFixed1, "1.000,0"},
                    PatternCase{1.125, kScientific, "1,13E+00"},
                    PatternCase{9.999, kScientific, "1,00E+01"},
                    PatternCase{-9.999e99, kScientific, "-1,00E+100"},
                    PatternCase{0.0999999, kScientific, "1,00E-01"}));

// Rounded digits that fit 64 bits within 22 decimals are worked out in whole numbers; beyond
// either limit the digits come another way. Both sides of each limit give the exact digits.
INSTANTIATE_TEST_SUITE_P(
    WholeNumberLimits, ItalianPatternTest,
    testing::Values(PatternCase{18446744073709549568.0, "0", "18446744073709549568"},  // < 2^64
                    PatternCase{18446744073709551616.0, "0", "18446744073709551616"},  // 2^64
                    PatternCase{184467440737095.5, "0.00000", "184467440737095,50000"},
                    PatternCase{184467440737095.5, "0.000000", "184467440737095,500000"},
                    PatternCase{5e-23, "0.0000000000000000000000", "0,0000000000000000000001"},
                    PatternCase{1e-22, "0.00000000000000000000000", "0,00000000000000000000010"},
                    PatternCase{9.999999999999998, "0.00000000000000E+00", "1,00000000000000E+01"},
                    PatternCase{18446744073709549568.0, "0.000000000000000000E+00",
                                "1,844674407370954957E+19"}));

// One integer placeholder gives a one-digit mantissa, so the exponent absorbs the rest. Zero has
// no digits, so its exponent stays 0.
INSTANTIATE_TEST_SUITE_P(ScientificPattern, ItalianPatternTest,
                         testing::Values(PatternCase{1, kScientific, "1,00E+00"},
                                         PatternCase{0.5, kScientific, "5,00E-01"},
                                         PatternCase{-0.05, kScientific, "-5,00E-02"},
                                         PatternCase{10000000000000, kScientific, "1,00E+13"},
                                         PatternCase{1.5e-300, kScientific, "1,50E-300"},
                                         PatternCase{123456789012345678.0, kScientific, "1,23E+17"},
                                         PatternCase{std::numeric_limits<double>::denorm_min(),
                                                     kScientific, "4,94E-324"},
                                         PatternCase{std::numeric_limits<double>::max(),
                                                     kScientific, "1,80E+308"},
                                         PatternCase{0, kScientific, "0,00E00"}));

// "#,###." has no "0" placeholder, so zero writes no integer digit, only the decimal separator.
// "E+0#" asks for at least one exponent digit, so 1.5e5 gives "E+5". "E-" writes a minus only.
INSTANTIATE_TEST_SUITE_P(KeyedPatterns, ItalianPatternTest,
                         testing::Values(PatternCase{0, "#,###.", ","},
                                         PatternCase{12, "#,###.", "12,"},
                                         PatternCase{1234, "#,###.", "1.234,"},
                                         PatternCase{1234567, "#,###.", "1.234.567,"},
                                         PatternCase{-1234, "#,###.", "-1.234,"},
                                         PatternCase{1.5e20, "0.00E+0#", "1,50E+20"},
                                         PatternCase{1.5e5, "0.00E+0#", "1,50E+5"},
                                         PatternCase{1.5e-5, "0.00E+0#", "1,50E-5"},
                                         PatternCase{-1.5e20, "0.00E-0#", "-1,50E20"},
                                         PatternCase{1.5e20, "0.00E-0#", "1,50E20"},
                                         PatternCase{-1.5e-5, "0.00E-0#", "-1,50E-5"},
                                         PatternCase{-1.5e200, "0.00E-0#", "-1,50E200"}));

// The section is picked from the unrounded value. -0.001 still counts as negative and keeps its
// minus after rounding to 0,00, while -0.0 takes the zero section.
INSTANTIATE_TEST_SUITE_P(
    Sections, ItalianPatternTest,
    testing::Values(
        // One section: a negative value gets a leading minus, also when it rounds to zero.
        PatternCase{-1234.5, "#,##0.00", "-1.234,50"}, PatternCase{-0.001, "0.00", "-0,00"},
        // A negative section writes its own literals and no extra minus.
        PatternCase{-1234.5, "#,##0.00;(#,##0.00)", "(1.234,50)"},
        PatternCase{-1234.5, "#,##0.00;#,##0.00", "1.234,50"},
        // Without a zero section zero uses the first one.
        PatternCase{0, "0.00;(0.00)", "0,00"}, PatternCase{0, "0.00;-0.00;0.0", "0,0"},
        PatternCase{-0.0, "0.00;-0.00;0.0", "0,0"}, PatternCase{0, "0.00;-0.00;nil", "nil"},
        // Empty sections fall back to the first section.
        PatternCase{-1.5, "0.00;;0.0", "-1,50"}, PatternCase{0, "0.00;-0.00;", "0,00"},
        // Sections after the third are ignored.
        PatternCase{0, "0.00;-0.00;0.0;x", "0,0"}));

// With no "0" placeholder, 0.4 in "#,###" rounds to 0 and writes nothing. "0.0#" always writes one
// decimal and adds a second only when it is non-zero. "00.0E+00" gives a two-digit mantissa, so
// 12345 becomes 12.3 × 10^3. Text around the number is copied as is, and the minus goes before it
// ("-~1,5~"). An "E" with no sign and digit is literal.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, ItalianPatternTest,
    testing::Values(PatternCase{12, "00000", "00012"}, PatternCase{0.5, "#.00", ",50"},
                    PatternCase{0.4, "#,###", ""}, PatternCase{1.5, "0.0#", "1,5"},
                    PatternCase{1.25, "0.0#", "1,25"}, PatternCase{1, "0.0#", "1,0"},
                    PatternCase{1.255, "0.0#", "1,25"},  // stored as 1.25499999...
                    PatternCase{12345, "00.0E+00", "12,3E+03"},
                    PatternCase{1500, "0.0e-00", "1,5e03"}, PatternCase{1.5, "0.00 kg", "1,50 kg"},
                    PatternCase{-1.5, "~0.0~", "-~1,5~"}, PatternCase{1.5, "0.00E", "1,50E"}));

// With default separators, "," groups thousands and "." marks decimals.
TEST(PatternFormatSeparatorsTest, DefaultSeparatorsAreEnglish) {
    EXPECT_EQ(format_pattern(1234567.5, "#,##0.00", Separators{}), "1,234,567.50");
}

// UTF-8 separators of several bytes are inserted whole between the digit groups.
TEST(PatternFormatSeparatorsTest, MultiByteSeparatorsAreWrittenWhole) {
    const Separators swiss{"\u2019", "."};
    const Separators french{"\u00A0", ","};
    EXPECT_EQ(format_pattern(1234567.5, "#,##0.00", swiss), "1\u2019234\u2019567.50");
    EXPECT_EQ(format_pattern(-1234567.5, "#,##0.00", french), "-1\u00A0234\u00A0567,50");
}

// Any pattern, even an empty one, gives the plain text for non-finite values. The leading blank of
// " NaN" and " Inf" is removed.
TEST(PatternFormatSpecialValuesTest, NonFiniteValuesGiveTheirPlainText) {
    for (const char* pattern : {kFixed2, kScientific, "#,###.", ""}) {
        EXPECT_EQ(format_pattern(std::numeric_limits<double>::quiet_NaN(), pattern, kItalian),
                  "NaN");
        EXPECT_EQ(format_pattern(std::numeric_limits<double>::infinity(), pattern, kItalian),
                  "Inf");
        EXPECT_EQ(format_pattern(-std::numeric_limits<double>::infinity(), pattern, kItalian),
                  "-Inf");
    }
}

TEST(PatternFormatSpecialValuesTest, EmptyPatternGivesThePlainNumberText) {
    EXPECT_EQ(format_pattern(1234.5, "", kItalian), "1234,5");
    EXPECT_EQ(format_pattern(-0.25, "", kItalian), "-,25");
    EXPECT_EQ(format_pattern(1e20, "", kItalian), "1E+20");
}

}  // namespace
}  // namespace vantile::runtime
