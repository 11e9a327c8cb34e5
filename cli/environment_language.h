#pragma once

#include "i18n/language.h"

namespace vantile::cli {

// The language of the environment's messages: the first of LANGUAGE (a list such as "de:en"),
// LC_ALL, LC_MESSAGES and LANG that is set; Italian, English or German when it names one
// ("it_IT.UTF-8", "de"), English otherwise.
i18n::Language environment_language();

}  // namespace vantile::cli
