#pragma once

#include <string>
#include <string_view>

#include "numbers/number_systems.h"

namespace vantile::cli {

// The digits of a hexadecimal or binary VALUE, hexadecimal letters in upper case. Throws
// UsageError naming the first character that is no digit of `system` ("'2' is not a binary
// digit"), or saying that the system has no fraction when that character is "." or
// `decimal_separator`; an empty value has no digits.
std::string checked_digits(std::string_view value, numbers::NumberSystem system,
                           std::string_view decimal_separator);

}  // namespace vantile::cli
