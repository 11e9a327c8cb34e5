#pragma once

#include <string>

// Exact decimal digits of a double and rounding on them. Shared by the general number text and
// pattern formatting so that both round the same way; not part of the public interface.
namespace vantile::runtime::detail {

// A non-negative decimal number d1.d2d3... x 10^exponent, held as its significant digits with
// no leading and no trailing zeros. No digits at all means zero.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The exact decimal value of a finite, non-negative double. Every double is a decimal fraction
// of at most 767 significant digits, so nothing is rounded here.
DecimalDigits exact_decimal(double magnitude);

// Rounds to a whole multiple of 10^place, halves away from zero. Working on the exact digits
// means the decision is taken on the true value of the double: 0.125 (exact in binary) rounds
// to 0.13, while 2.675 (stored as 2.67499999...) rounds to 2.67.
DecimalDigits round_half_away(DecimalDigits number, int place);

// Rounds to `count` significant digits (count >= 1), halves away from zero. The exponent of
// the result may be one higher than before (9.999 to three digits is 10.0).
DecimalDigits round_significant(DecimalDigits number, int count);

}  // namespace vantile::runtime::detail
