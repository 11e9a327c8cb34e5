/*
 * Table-driven tests of convert_number, which takes both a decimal value and a digit string, reads
 * only the one its source system uses, and returns an outcome, result digits and the value read.
 * Each Case lists both inputs and the whole expected result, and expect_conversions checks all
 * three fields. The cases pin each target's limit, show that the value read is reported even when
 * too large, and show that a conversion within one system passes its input back unread.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/number_systems.h"

namespace vantile::numbers {
namespace {

using Outcome = NumberConversion::Outcome;
constexpr auto kDecimal = NumberSystem::decimal;
constexpr auto kHexadecimal = NumberSystem::hexadecimal;
constexpr auto kBinary = NumberSystem::binary;

const char* name_of(NumberSystem system) {
    switch (system) {
        case NumberSystem::decimal:
            return "decimal";
        case NumberSystem::hexadecimal:
            return "hexadecimal";
        case NumberSystem::binary:
            return "binary";
    }
    return "?";
}

// Outcomes are compared through these names, so a failure prints words rather than enum numbers;
// "?" covers a value outside the listed enumerators.
const char* name_of(Outcome outcome) {
    switch (outcome) {
        case Outcome::digits:
            return "digits";
        case Outcome::value:
            return "value";
        case Outcome::too_large:
            return "too large";
        case Outcome::no_number:
            return "no number";
    }
    return "?";
}

// value is what the source holds, reported even when the outcome is too_large; result_digits is
// empty for every outcome but digits.
struct Case {
    double decimal;      // the input of a decimal source
    std::string digits;  // the input of a hexadecimal or binary source
    NumberSystem from;
    NumberSystem to;
    Outcome outcome;
    std::string result_digits;
    double value;
};

void expect_conversions(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // The trace shows the decimal for a decimal source and the quoted digits otherwise,
        // matching the input that is actually read.
        SCOPED_TRACE(std::string(name_of(c.from)) + " " +
                     (c.from == kDecimal ? std::to_string(c.decimal) : '"' + c.digits + '"') +
                     " to " + name_of(c.to));
        const auto result = convert_number(c.decimal, c.digits, c.from, c.to);
        EXPECT_STREQ(name_of(result.outcome), name_of(c.outcome));
        EXPECT_EQ(result.digits, c.result_digits);
        // Exact double comparison: the value comes back unrounded, e.g. 10.7 stays 10.7 though its
        // hexadecimal digits are only "A".
        EXPECT_EQ(result.value, c.value);
    }
}

TEST(ConvertNumber, FromDecimal) {
    // The hexadecimal target rejects anything above 4294967295, fraction included, while the
    // binary target drops the fraction first, so 4294967295.5 still gives 32 ones and only
    // 4294967296 is too large.
    expect_conversions({
        {255, "", kDecimal, kHexadecimal, Outcome::digits, "FF", 255},
        {255, "", kDecimal, kBinary, Outcome::digits, "11111111", 255},
        {10.7, "", kDecimal, kHexadecimal, Outcome::digits, "A", 10.7},
        {4294967295.0, "", kDecimal, kHexadecimal, Outcome::digits, "FFFFFFFF", 4294967295.0},
        {4294967295.0, "", kDecimal, kBinary, Outcome::digits, std::string(32, '1'), 4294967295.0},
        // Too large for hexadecimal before the fraction is dropped, not for binary.
        {4294967295.5, "", kDecimal, kHexadecimal, Outcome::too_large, "", 4294967295.5},
        {4294967295.5, "", kDecimal, kBinary, Outcome::digits, std::string(32, '1'), 4294967295.5},
        {4294967296.0, "", kDecimal, kHexadecimal, Outcome::too_large, "", 4294967296.0},
        {4294967296.0, "", kDecimal, kBinary, Outcome::too_large, "", 4294967296.0},
        {1e40, "", kDecimal, kBinary, Outcome::too_large, "", 1e40},
        // Below 1 the whole part has no digits; 0 and below are no number.
        {0.5, "", kDecimal, kHexadecimal, Outcome::digits, "", 0.5},
        {0.5, "", kDecimal, kBinary, Outcome::digits, "", 0.5},
        {0, "", kDecimal, kBinary, Outcome::no_number, "", 0},
        {-3, "", kDecimal, kHexadecimal, Outcome::no_number, "", -3},
        // The digits text is not read for a decimal source.
        {7, "FF", kDecimal, kHexadecimal, Outcome::digits, "7", 7},
    });
}

TEST(ConvertNumber, FromHexadecimal) {
    // Into decimal a hexadecimal source reads at most 4294967295, but into binary up to 33 digits,
    // 1FFFFFFFF = 8589934591; 200000000 is one past that. Lower-case "ff" reads as zero, so like
    // "000" and "" it is no number.
    expect_conversions({
        {0, "FFFFFFFF", kHexadecimal, kDecimal, Outcome::value, "", 4294967295.0},
        {0, "100000000", kHexadecimal, kDecimal, Outcome::too_large, "", 4294967296.0},
        {0, "100000000", kHexadecimal, kBinary, Outcome::digits, "1" + std::string(32, '0'),
         4294967296.0},
        {0, "1FFFFFFFF", kHexadecimal, kBinary, Outcome::digits, std::string(33, '1'),
         8589934591.0},
        {0, "200000000", kHexadecimal, kBinary, Outcome::too_large, "", 8589934592.0},
        {0, "10", kHexadecimal, kBinary, Outcome::digits, "10000", 16},
        {0, "   FF", kHexadecimal, kDecimal, Outcome::value, "", 255},
        {0, "ff", kHexadecimal, kDecimal, Outcome::no_number, "", 0},
        {0, "000", kHexadecimal, kBinary, Outcome::no_number, "", 0},
        {0, "", kHexadecimal, kBinary, Outcome::no_number, "", 0},
        // The decimal value is not read for a hexadecimal source.
        {99, "F", kHexadecimal, kDecimal, Outcome::value, "", 15},
    });
}

TEST(ConvertNumber, FromBinary) {
    // "12" reads as 1×2 + 2×1 = 4, since a digit keeps its value whatever the base; 33 ones,
    // 8589934591, are too large for both other targets, yet that value is still reported.
    expect_conversions({
        {0, "1010", kBinary, kDecimal, Outcome::value, "", 10},
        {0, "12", kBinary, kDecimal, Outcome::value, "", 4},
        {0, "11111111", kBinary, kHexadecimal, Outcome::digits, "FF", 255},
        {0, std::string(32, '1'), kBinary, kHexadecimal, Outcome::digits, "FFFFFFFF", 4294967295.0},
        {0, std::string(33, '1'), kBinary, kDecimal, Outcome::too_large, "", 8589934591.0},
        {0, std::string(33, '1'), kBinary, kHexadecimal, Outcome::too_large, "", 8589934591.0},
        {0, "0", kBinary, kHexadecimal, Outcome::no_number, "", 0},
        {0, "", kBinary, kDecimal, Outcome::no_number, "", 0},
    });
}

// Within one system nothing is read or limited: the decimal value or the text comes back.
TEST(ConvertNumber, WithinOneSystem) {
    // A decimal source returns its value even when negative or huge, and a digit source returns
    // its text verbatim with value 0, valid characters or not.
    expect_conversions({
        {10.7, "", kDecimal, kDecimal, Outcome::value, "", 10.7},
        {-3, "", kDecimal, kDecimal, Outcome::value, "", -3},
        {1e40, "", kDecimal, kDecimal, Outcome::value, "", 1e40},
        {0, "ff", kHexadecimal, kHexadecimal, Outcome::digits, "ff", 0},
        {0, std::string(200, 'F'), kHexadecimal, kHexadecimal, Outcome::digits,
         std::string(200, 'F'), 0},
        {0, "0102", kBinary, kBinary, Outcome::digits, "0102", 0},
        {0, "", kBinary, kBinary, Outcome::digits, "", 0},
    });
}

// Inputs longer than any limit, from the sources that read digits.
TEST(ConvertNumber, OverlongDigitsAreTooLarge) {
    // Two hundred ones exceed every target limit in base 2 and base 16 alike, so each mixed pair
    // must report too_large.
    const std::string overlong(200, '1');
    for (const auto from : {kHexadecimal, kBinary}) {
        for (const auto to : {kDecimal, kHexadecimal, kBinary}) {
            // Same-system pairs are skipped, since they return the text unchanged instead of
            // too_large.
            if (from == to) continue;
            EXPECT_EQ(convert_number(0, overlong, from, to).outcome, Outcome::too_large)
                << name_of(from) << " to " << name_of(to);
        }
    }
}

}  // namespace
}  // namespace vantile::numbers
