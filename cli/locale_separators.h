#pragma once

#include <string_view>

#include "i18n/language.h"
#include "runtime/pattern_format.h"

namespace vantile::cli {

// Where the separators of a locale are looked up first. The other source is the fallback.
enum class SeparatorSource {
    built_in_table,  // the usual separators of the locale's country, else of its language
    locale_data,     // the C library's data of the locale, when it is installed
};

// The thousands and decimal separators of a locale name such as "it_IT", "de_CH.UTF-8" or "C":
// from `first`, else from the other source. Throws UsageError, in `language`, for a name that
// neither knows.
runtime::Separators separators_of_locale(std::string_view name, SeparatorSource first,
                                         i18n::Language language);

// The separators of the environment's numeric locale (LC_ALL, LC_NUMERIC, LANG), "," and "."
// when it has none.
runtime::Separators environment_separators(SeparatorSource first = SeparatorSource::built_in_table);

}  // namespace vantile::cli
