#pragma once

#include <string>
#include <string_view>

namespace vantile::runtime {

// The user's locale separators, each one character (possibly a multi-byte UTF-8 sequence).
struct Separators {
    std::string thousands = ",";
    std::string decimal = ".";
};

// Formats a value with a pattern of "#", "0", "," (thousands separator), "." (decimal
// separator), an "E+"/"E-" exponent part and up to three ";"-separated sections
// (positive; negative; zero). In the output "," and "." are replaced by the given separators.
//
// A section is literal text, a number part and literal text. The number part:
// - integer placeholders: each "0" is one digit written at least ("#,##0" writes "0" for 0,
//   "#,###" writes nothing); a "," among them groups the integer digits by thousands;
// - "." writes the decimal separator, also when no decimals follow ("#,###." gives "1.234,");
// - fraction placeholders: the value is rounded to as many decimals as there are; decimals
//   beyond the last "0" are dropped when they are trailing zeros;
// - "E+" or "E-" (or "e+", "e-") followed by "0"/"#": scientific form. The mantissa gets as
//   many integer digits as there are integer placeholders (at least one); the exponent is
//   written with "+" (only for "E+") or "-" and at least as many digits as there are "0"s in
//   it ("0.00E+00": "1.00E+03"; "0.00E-0#": "1.00E3").
// Rounding is half away from zero on the exact value of the double: 0.125 gives "0.13" with
// two decimals, while 2.675 (stored just below) gives "2.67".
//
// Sections: the section is chosen from the value before rounding; -0 counts as zero. A
// negative value with a negative section is written with that section alone (its literal
// minus, if any); without one (or with an empty one) it gets a leading minus and the first
// section. Zero uses the zero section when there is a non-empty one, otherwise the first.
// Sections after the third are ignored.
//
// NaN, infinities and an empty chosen section give the general number text without its
// leading blank and with the decimal separator ("NaN", "Inf", "-Inf").
std::string format_pattern(double value, std::string_view pattern, const Separators& separators);

}  // namespace vantile::runtime
