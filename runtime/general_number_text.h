#pragma once

#include <string>

namespace vantile::runtime {

// The general number text of a value: up to 15 significant digits, fixed notation for decimal
// exponents -4 to 14, otherwise mantissa, "E", sign and at least two exponent digits
// (" 1E+15", " 1.5E-05"); trailing zeros and a trailing point dropped; no "0" before the point
// (" .5", "-.25"); "." in every locale; a leading blank for values not below 0.
//
// The value is rounded to 15 significant digits first (halves away from zero, decided on the
// exact value of the double) and the notation is chosen from the rounded exponent, so
// 999999999999999.9 gives " 1E+15". Zero, also negative zero, gives " 0"; subnormals use the
// exponent form (" 4.94065645841247E-324"). NaN gives " NaN", infinities " Inf" and "-Inf".
std::string general_number_text(double value);

}  // namespace vantile::runtime
