#pragma once

#include <string_view>

namespace vantile::cli {

// The value of a VALUE argument: a whole decimal number as the converter reads it
// ("12", "-1.5", ".5", "5.", "1e3", "2D-4", "&HFF", "&O17"), with nothing else in it but blanks
// around (space, tab, line feed, carriage return, vertical tab, form feed). Throws UsageError
// for any other text ("12abc", "1,5", "", "-", "."). Reads any length in linear time.
double parse_number_argument(std::string_view text);

}  // namespace vantile::cli
