#pragma once

#include <string_view>

#include "runtime/pattern_format.h"

namespace vantile::cli {

// The thousands and decimal separators of a locale name such as "it_IT", "de_DE.UTF-8" or "C".
// Uses the system's locale data when the locale is installed, else the separators of the
// locale's language. Throws UsageError for a name that is neither.
runtime::Separators separators_of_locale(std::string_view name);

// The separators of the environment's numeric locale (LC_ALL, LC_NUMERIC, LANG), "." and ","
// when it has none.
runtime::Separators environment_separators();

}  // namespace vantile::cli
