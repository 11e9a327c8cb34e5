#pragma once

#include <string>
#include <string_view>

namespace vantile::cli {

// A text as error messages show it: between apostrophes, bytes that are not printable UTF-8
// (control characters and NUL included) written as \xNN, a backslash doubled, and a text longer
// than kQuotedCharacters characters cut there, followed by "..." and its length in bytes.
std::string printable_quote(std::string_view text);

inline constexpr std::size_t kQuotedCharacters = 60;

}  // namespace vantile::cli
