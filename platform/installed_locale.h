#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantile::platform {

struct LocaleSeparators {
    std::string thousands;
    std::string decimal;
};

// The number separators, in UTF-8, that the system's own data give for the locale `name` when it
// is installed ("de_DE", "it_IT.UTF-8"); nothing otherwise. A locale without grouping gets ",".
// Linux reads the C library's locale data (a name without a character set is tried with UTF-8
// first); Windows reads its locale information for the same language and region ("de-DE").
std::optional<LocaleSeparators> installed_locale_separators(std::string_view name);

}  // namespace vantile::platform
