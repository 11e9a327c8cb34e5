#pragma once

#include <string_view>

namespace vantile::runtime {

// The numeric value of a text: an optional sign, digits, an optional "." with digits and an
// optional exponent ("E" or "D", either case, with an optional sign) are read up to the first
// character that cannot continue the number; "&H" and "&O" (either case) read hexadecimal and
// octal digits; no number gives 0. Only "." is a decimal point, whatever the locale
// ("1,5" gives 1).
//
// - Blanks, tabs and line feeds are skipped wherever they stand, also between digits, so
//   "1 2" gives 12 and "\t\n 7" gives 7. Carriage returns and other characters end the number.
// - "&H" and "&O" must come first (after skipped characters); they read an unsigned whole
//   number ("&HFFFF" is 65535) and take no sign: "-&HFF" gives 0.
// - An exponent marker without digits is ignored: "1e" and "1e+" give 1.
// - The decimal digits are converted correctly rounded ("0.1" is the double nearest 0.1),
//   however many there are. Values beyond the largest double give +inf or -inf; values too
//   small for the smallest subnormal give 0. A zero result is always +0 ("-0" gives +0).
// - Runs in time linear in the length of the text and accepts any input.
double numeric_value(std::string_view text);

}  // namespace vantile::runtime
