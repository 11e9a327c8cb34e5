#pragma once

#include <string>

// Decimal digits of a double and rounding on them, as the reference formatting computes them:
// exact digits first, then rounded half away from zero.
namespace vantile::formatting_reference::detail {

// A non-negative decimal number d1.d2d3... x 10^exponent, held as its significant digits with
// no leading and no trailing zeros. No digits at all means zero.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The leading decimal digits of a finite, non-negative double, each the digit of its exact
// value: down to the place 10^last_place, or the first `count` significant digits (count >= 1).
// The digits after them are dropped, not rounded. Rounding half away from zero looks at the
// first digit after the rounding place alone, so rounding these digits at a place above
// last_place, or to fewer than `count` significant digits, gives what rounding the exact value
// gives: 0.125 (exact in binary) rounds to 0.13, while 2.675 (stored as 2.67499999...) rounds
// to 2.67.
DecimalDigits digits_to_place(double magnitude, int last_place);
DecimalDigits leading_digits(double magnitude, int count);

// Rounds to a whole multiple of 10^place, halves away from zero.
DecimalDigits round_half_away(DecimalDigits number, int place);

// Rounds to `count` significant digits (count >= 1), halves away from zero. The exponent of
// the result may be one higher than before (9.999 to three digits is 10.0).
DecimalDigits round_significant(DecimalDigits number, int count);

}  // namespace vantile::formatting_reference::detail
