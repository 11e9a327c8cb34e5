#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantile::numbers {

enum class NumberSystem { decimal, hexadecimal, binary };

// The number system that a unit list shows, by any of its three names.
std::optional<NumberSystem> number_system_of(std::string_view name);

// Values above this are too large on most number-system paths.
inline constexpr double kLargestValue = 4294967295.0;

// The work table of a conversion: position i holds the digit for base^i.
using DigitTable = std::array<std::int16_t, 101>;

// The value of a display text in base 16 or 2, leading blanks ignored: each character from the
// right adds its digit value times base^position. "0" to "9" are worth 0 to 9 (also in base 2),
// "A" to "F" 10 to 15 in base 16; every other character, lower-case letters included, is worth 0.
double read_in_base(std::string_view text, int base);

// The whole part of a > 0 written in base 16 ("0"-"9", "A"-"F") or 2, through the digit table.
// Values below 1 give the empty text. A value whose highest digit position would not fit the
// digit table gives nothing, and the table is left as it was.
std::optional<std::string> write_in_base(double a, int base, DigitTable& digits);

}  // namespace vantile::numbers
