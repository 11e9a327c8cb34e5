#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A quantity as people write it: a sign, then one or more amounts each followed by a unit name
// ("5ft11in", "5' 11\"", "6 lb 4 oz", "1 m 20 cm"), an amount being a decimal, a fraction or a
// whole number and a fraction ("1.5", "1/2", "3-3/8", "3 3/8"). The last amount may go without
// a unit. Unit names are the typed names of any category, the longest that fits taken first.
namespace vantile::quantities {

struct QuantityPart {
    std::string_view decimal;  // the decimal or whole number written; empty before a lone fraction
    std::int64_t numerator = 0;    // the fraction added to it
    std::int64_t denominator = 1;  // above 0
    std::string_view unit;         // as written
};

struct QuantityText {
    bool negative = false;  // the sign before the first amount, for the whole sum
    std::vector<QuantityPart> parts;
    // What is missing or wrong where the text stops being a quantity ("a unit name expected"),
    // and the byte where that is; empty, with no parts, when the text is a quantity.
    std::string error;
    std::size_t error_at = 0;
};

// Reads `text`, whose decimals may use "." or `decimal_separator`, up to 16 amounts. Linear in
// the text's length; each unit name is found among prefixes no longer than the longest name.
QuantityText parse_quantity(std::string_view text, std::string_view decimal_separator = ".");

}  // namespace vantile::quantities
