#pragma once

#include <string>

namespace vantile::runtime {

// The general number text of a value: up to 15 significant digits, fixed notation for decimal
// exponents -4 to 14, otherwise mantissa, "E", sign and at least two exponent digits
// (" 1E+15", " 1.5E-05"); trailing zeros and a trailing point dropped; no "0" before the point
// (" .5", "-.25"); "." in every locale; a leading blank for values not below 0.
std::string general_number_text(double value);

}  // namespace vantile::runtime
