#pragma once

#include <span>
#include <string_view>

#include "i18n/language.h"

namespace vantile::cli {

// The language of the environment's messages: the first of LANGUAGE (a list such as "de:en"),
// LC_ALL, LC_MESSAGES and LANG that is set; Italian, English or German when it names one
// ("it_IT.UTF-8", "de"), English otherwise.
i18n::Language environment_language();

// The language a command speaks in, its messages and usage text included: that of the code a
// --lang option gives among the options ("--lang de", "--lang=de", before any "--"), else the
// environment's. Throws UsageError, in the environment's language, for a code of no language.
i18n::Language command_language(std::span<const std::string_view> arguments);

}  // namespace vantile::cli
