/*
 * Checks that number_argument_value reads decimal text exactly as runtime::numeric_value does, bit
 * for bit. It is tested on hand-picked edge cases and on 100000 seeded random texts. It also takes
 * an optional decimal separator as a second argument. For anything that is not a plain decimal
 * number it gives nullopt, including blanks, hex, inf, nan and a missing exponent.
 */
#include "cli/number_argument.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/numeric_value.h"

namespace vantile::cli::testing {
namespace {

// The VALUE's double must be the converter's reading of the same text, bit for bit, whichever
// way it is computed: the sign of a zero, values beyond the range of a double, subnormals and
// halfway cases included.
void expect_converter_value(const std::string& text) {
    // A refusal ends this case here rather than dereferencing an empty optional.
    const auto value = number_argument_value(text);
    ASSERT_TRUE(value.has_value()) << text;
    // Comparing bit patterns instead of doubles makes -0 and +0 count as different, which plain
    // double equality would not.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*value),
              std::bit_cast<std::uint64_t>(runtime::numeric_value(text)))
        << text;
}

TEST(NumberArgument, ReadsAsTheConverterReads) {
    // Signs on zero, a point with no digits on one side, and exponents with and without a sign all
    // have to parse. Texts past the range of a double, both ways, must still match the converter
    // rather than be refused.
    for (const char* text : {"0",
                             "-0",
                             "+0",
                             "-0.0e5",
                             "5",
                             "+5",
                             "-5",
                             ".5",
                             "5.",
                             "1E+05",
                             "1e-5",
                             "2.675",
                             "1e400",
                             "-1e400",
                             "1e-400",
                             "4.9e-324",
                             "2.4703282292062328e-324",
                             "2.4703282292062327e-324",
                             "1.7976931348623157e308",
                             "1.7976931348623159e308",
                             "0.1000000000000000055511151231257827021181583404541015625",
                             "9007199254740993",
                             "123456789012345678901234567890e-30"}) {
        expect_converter_value(text);
    }
}

TEST(NumberArgument, ReadsRandomDecimalTextsAsTheConverterReads) {
    // The fixed seed makes the 100000 texts the same on every run, so a failing text can be
    // reproduced from its report.
    std::mt19937_64 random(29);
    std::uniform_int_distribution<int> length(1, 25);
    std::uniform_int_distribution<int> exponent(-340, 320);
    for (int i = 0; i < 100000; ++i) {
        // Every third text is negative. Texts where i is a multiple of 6 are also given an
        // exponent, so negative texts with exponents are covered.
        std::string text = i % 3 == 0 ? "-" : "";
        const int digits = length(random);
        for (int d = 0; d < digits; ++d) {
            // The point goes before digit digits/2. One digit gives ".7", and five give "12.345",
            // so a leading point is also exercised.
            if (d == digits / 2) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        // Every second text gets an exponent from -340 to 320, so many texts overflow or underflow
        // a double.
        if (i % 2 == 0) text += "e" + std::to_string(exponent(random));
        expect_converter_value(text);
    }
}

TEST(NumberArgument, TakesTheLocaleSeparator) {
    // The second argument replaces the separator. Without it a comma is not a separator, so "1,5"
    // is refused rather than read as 1.
    EXPECT_EQ(number_argument_value("1,5", ","), 1.5);
    EXPECT_EQ(number_argument_value("1,5"), std::nullopt);
}

TEST(NumberArgument, RefusesWhatIsNoNumber) {
    for (const char* text : {"", "-", ".", "+.", "12abc", "1 2", "1e+", "inf", "nan", "0x1p3",
                             "1.2.3", " 5", "5 ", "&HFF"}) {
        EXPECT_EQ(number_argument_value(text), std::nullopt) << text;
    }
    // malformed_number builds the user message for a refused text in the given language.
    EXPECT_EQ(malformed_number("12abc", i18n::Language::english), "malformed number '12abc'");
}

}  // namespace
}  // namespace vantile::cli::testing
