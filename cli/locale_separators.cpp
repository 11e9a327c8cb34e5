#include "cli/locale_separators.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "cli/cli_error.h"
#include "cli/printable_quote.h"
#include "platform/installed_locale.h"

namespace vantile::cli {
namespace {

struct LanguageSeparators {
    std::string_view language;
    std::string_view thousands;
    std::string_view decimal;
};

// The usual separators per language, for locales that are not installed on the machine.
constexpr LanguageSeparators kLanguages[] = {
    {"C", ",", "."},       {"POSIX", ",", "."},   {"en", ",", "."},      {"it", ".", ","},
    {"de", ".", ","},      {"es", ".", ","},      {"pt", ".", ","},      {"nl", ".", ","},
    {"da", ".", ","},      {"fr", "\u202f", ","}, {"sv", "\u00a0", ","}, {"ru", "\u00a0", ","},
    {"pl", "\u00a0", ","}, {"ja", ",", "."},      {"zh", ",", "."},
};

std::optional<runtime::Separators> language_separators(std::string_view name) {
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    for (const auto& entry : kLanguages) {
        if (entry.language == language) {
            return runtime::Separators{std::string(entry.thousands), std::string(entry.decimal)};
        }
    }
    return std::nullopt;
}

}  // namespace

runtime::Separators separators_of_locale(std::string_view name, SeparatorSource first) {
    auto from_table = language_separators(name);
    if (first == SeparatorSource::language_table && from_table) return *from_table;
    if (auto installed = platform::installed_locale_separators(name)) {
        return runtime::Separators{std::move(installed->thousands), std::move(installed->decimal)};
    }
    if (from_table) return *from_table;
    throw UsageError("unknown locale " + printable_quote(name));
}

runtime::Separators environment_separators(SeparatorSource first) {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            try {
                return separators_of_locale(value, first);
            } catch (const UsageError&) {
                break;
            }
        }
    }
    return {",", "."};
}

}  // namespace vantile::cli
