/*
 * Chooses the language that messages are written in. command_language takes the code of the first
 * --lang option it finds before any "--". Without one, environment_language reads the locale
 * variables in order and matches each entry by its first two letters, falling back to English.
 */
#include "cli/environment_language.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "cli/cli_error.h"
#include "cli/messages.h"
#include "cli/printable_quote.h"

namespace vantile::cli {
namespace {

// An entry counts by its first two letters, so "de", "de_AT" and "de.UTF-8" all give German.
constexpr std::size_t kCodeLength = 2;
constexpr std::string_view kLanguageOption = "--lang";
constexpr std::string_view kLanguageOptionWithValue = "--lang=";

// The code a --lang option gives among the options, if one does.
std::optional<std::string_view> language_option(std::span<const std::string_view> arguments) {
    // The scan stops at "--", after which arguments are positional. A "--lang" that is the last
    // argument has no value and is passed over.
    for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == kLanguageOption && i + 1 < arguments.size()) return arguments[i + 1];
        if (argument.starts_with(kLanguageOptionWithValue)) {
            return argument.substr(kLanguageOptionWithValue.size());
        }
    }
    return std::nullopt;
}

}  // namespace

i18n::Language environment_language() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string_view rest = value;
        while (true) {
            const auto colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            // The two letters must stand alone, ending the entry or followed by '_' or '.'. So
            // "deu" gives no language, even though "de" would.
            if (const auto language = i18n::language_of(entry.substr(0, kCodeLength));
                language && (entry.size() == kCodeLength || entry[kCodeLength] == '_' ||
                             entry[kCodeLength] == '.')) {
                return *language;
            }
            // LANGUAGE may list several entries separated by colons, tried in turn: "xx:de" gives
            // German.
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        // A list of languages none of which is known leaves the choice to the locale.
        if (std::string_view(variable) != "LANGUAGE") break;
    }
    // English is also the result when the first set variable after LANGUAGE names no known
    // language, such as "C".
    return i18n::Language::english;
}

i18n::Language command_language(std::span<const std::string_view> arguments) {
    const auto code = language_option(arguments);
    if (!code) return environment_language();
    if (const auto language = i18n::language_of(*code)) return *language;
    // The code given names no language, so the error is worded in the environment's language and
    // lists the known codes.
    throw UsageError(messages::kUnknownLanguage.in(
        environment_language(), {printable_quote(*code), i18n::language_codes(", ")}));
}

}  // namespace vantile::cli
