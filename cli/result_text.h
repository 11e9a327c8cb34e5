#pragma once

#include <string>

// The texts of a result that every common parser reads: a "0" before a leading decimal point
// and a lower-case exponent.
namespace vantile::cli {

// The general number text of the value (15 significant digits, fixed notation for decimal
// exponents -4 to 14) with "0" before a leading point and "e" for "E": "0.5", "-0.25", "1e+22".
std::string plain_number_text(double value);
// The same appended to `text`.
void append_plain_number_text(std::string& text, double value);

// The value rounded to `digits` significant digits (1 to 17), trailing zeros dropped, in the
// same notation: 9.996 to 3 digits is "10", 123456 to 2 is "120000", 2.5e-7 to 1 is "2e-07".
std::string significant_text(double value, int digits);

}  // namespace vantile::cli
