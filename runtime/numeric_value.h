#pragma once

#include <string_view>

namespace vantile::runtime {

// The numeric value of a text: blanks, tabs and line feeds are skipped; an optional sign,
// digits, an optional "." with digits and an optional exponent ("E" or "D", either case) are
// read up to the first character that cannot continue the number; "&H" and "&O" read
// hexadecimal and octal; no number gives 0. Only "." is a decimal point, whatever the locale.
double numeric_value(std::string_view text);

}  // namespace vantile::runtime
