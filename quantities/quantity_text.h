#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A quantity as people write it: a sign, then one or more amounts each followed by a unit name
// ("5ft11in", "5' 11\"", "6 lb 4 oz", "1 m 20 cm"), an amount being a decimal, a fraction or a
// whole number and a fraction ("1.5", "1/2", "3-3/8", "3 3/8"). Unit names are the typed names of
// any category, the longest that fits taken first.
namespace vantile::quantities {

struct QuantityPart {
    std::string_view decimal;  // the decimal or whole number written; empty before a lone fraction
    std::int64_t numerator = 0;    // the fraction added to it
    std::int64_t denominator = 1;  // above 0
    std::string_view unit;         // as written
};

// No one writes a sum of more amounts; the bound keeps a long text from costing a lookup of
// every prefix of every part.
inline constexpr std::size_t kMostAmounts = 16;
// A fraction's numerator and denominator have at most this many digits: each fits 64 bits.
inline constexpr std::size_t kMostFractionDigits = 18;

// What is missing or wrong where a text stops being a quantity.
enum class QuantityProblem {
    none,
    number_expected,
    unit_name_expected,
    denominator_missing,  // a "/" without digits after it
    fraction_too_long,    // more than kMostFractionDigits above or below
    zero_denominator,
    too_many_amounts,  // more than kMostAmounts
};

struct QuantityText {
    bool negative = false;  // the sign before the first amount, for the whole sum
    std::vector<QuantityPart> parts;
    // What is wrong, and the byte where it is; none, with the parts, when the text is a
    // quantity, and no parts when it is not.
    QuantityProblem problem = QuantityProblem::none;
    std::size_t problem_at = 0;
};

// Reads `text`, whose decimals may use "." or `decimal_separator`, up to kMostAmounts amounts.
// Linear in the text's length; each unit name is found among prefixes no longer than the
// longest name.
QuantityText parse_quantity(std::string_view text, std::string_view decimal_separator = ".");

}  // namespace vantile::quantities
