#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "i18n/language.h"

namespace vantile::cli {

// The value of a decimal VALUE argument: an optional sign, digits with one optional decimal
// separator and digits (at least one digit in all), an optional exponent "e" or "E" with an
// optional sign and digits, and nothing else. The separator is "." or `decimal_separator`
// (the --locale one; "." when there is none). No value for any other text ("12abc", "1,5"
// without a locale that writes it, " 5", "&HFF", "", "-", "."). Linear in the length.
std::optional<double> number_argument_value(std::string_view text,
                                            std::string_view decimal_separator = ".");

// The reason a text is not such a number, in `language` ("malformed number '12abc'").
std::string malformed_number(std::string_view text, i18n::Language language);

}  // namespace vantile::cli
