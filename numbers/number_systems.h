#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantile::numbers {

enum class NumberSystem { decimal, hexadecimal, binary };

// Values above this are too large on most number-system paths.
inline constexpr double kLargestValue = 4294967295.0;

// The most digits write_in_base writes: base^100 is its highest position.
inline constexpr std::size_t kMostDigits = 101;

// The value of a display text in base 16 or 2, leading blanks ignored: each character from the
// right adds its digit value times base^position. "0" to "9" are worth 0 to 9 (also in base 2),
// "A" to "F" 10 to 15 in base 16; every other character, lower-case letters included, is worth 0.
double read_in_base(std::string_view text, int base);

// The whole part of a > 0 written in base 16 ("0"-"9", "A"-"F") or 2. Values below 1 give the
// empty text; a value that needs more than kMostDigits digits gives nothing.
std::optional<std::string> write_in_base(double a, int base);

// A whole number converted from one number system to another.
struct NumberConversion {
    enum class Outcome {
        digits,     // `digits` holds the hexadecimal or binary result
        value,      // `value` is the decimal result
        too_large,  // the value or its digits exceed the limit of this pair of systems
        no_number,  // a decimal value of 0 or less, or digits that read as 0
    };
    Outcome outcome;
    // The result's digits; empty for a decimal value between 0 and 1, whose whole part is 0.
    std::string digits;
    // The value converted: the decimal value, or what the digits of the source read as (also
    // when it is too large). 0 where the digits are copied to a target of their own system.
    double value = 0;
};

// Converts `decimal` (a decimal source) or `digits` (a hexadecimal or binary source; leading
// blanks ignored) from `from` to `to`. Within one system the decimal value, or the digits text
// unchanged, is the result. Between two systems a value above 4294967295 is too large unless
// the target is binary, where the limit is 32 digits from a decimal value and 33 from
// hexadecimal digits. Fractions of a decimal value are dropped.
NumberConversion convert_number(double decimal, std::string_view digits, NumberSystem from,
                                NumberSystem to);

}  // namespace vantile::numbers
