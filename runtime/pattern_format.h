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
std::string format_pattern(double value, std::string_view pattern, const Separators& separators);

}  // namespace vantile::runtime
