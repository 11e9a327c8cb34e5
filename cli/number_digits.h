#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "i18n/language.h"
#include "numbers/number_systems.h"

namespace vantile::cli {

// The digits of a hexadecimal or binary VALUE, hexadecimal letters in upper case, or why it has
// none: the first character that is no digit of `system` ("'2' is not a binary digit"), or that
// the system has no fraction when that character is "." or `decimal_separator`; an empty value
// has no digits. The problem is said in `language`.
struct CheckedDigits {
    std::string digits;
    std::optional<std::string> problem;
};
CheckedDigits checked_digits(std::string_view value, numbers::NumberSystem system,
                             std::string_view decimal_separator, i18n::Language language);

}  // namespace vantile::cli
