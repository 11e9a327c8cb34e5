#include "cli/locale_separators.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "cli/cli_error.h"
#include "cli/messages.h"
#include "cli/printable_quote.h"
#include "platform/installed_locale.h"

namespace vantile::cli {
namespace {

struct BuiltInSeparators {
    std::string_view locale;  // a language, or a language and a country
    std::string_view thousands;
    std::string_view decimal;
};

// The separators of locales that are not installed on the machine: the usual ones per language,
// then the countries whose separators differ from their language's, as the C library's locale
// data give them. A country missing here uses its language's.
constexpr BuiltInSeparators kBuiltIn[] = {
    {"C", ",", "."},          {"POSIX", ",", "."},      {"en", ",", "."},
    {"it", ".", ","},         {"de", ".", ","},         {"es", ".", ","},
    {"pt", ".", ","},         {"nl", ".", ","},         {"da", ".", ","},
    {"fr", "\u202f", ","},    {"sv", "\u00a0", ","},    {"ru", "\u00a0", ","},
    {"pl", "\u00a0", ","},    {"ja", ",", "."},         {"zh", ",", "."},
    {"de_CH", "\u2019", "."}, {"de_LI", "\u2019", "."}, {"fr_CH", "\u2019", "."},
    {"it_CH", "\u2019", "."}, {"fr_BE", ".", ","},      {"en_DK", ".", ","},
    {"ru_UA", ".", ","},      {"es_MX", "\u202f", "."}, {"es_CR", "\u202f", ","},
    {"es_DO", ",", "."},      {"es_GT", ",", "."},      {"es_HN", ",", "."},
    {"es_NI", ",", "."},      {"es_PA", ",", "."},      {"es_PR", ",", "."},
    {"es_SV", ",", "."},      {"es_US", ",", "."},
};

std::optional<runtime::Separators> built_in(std::string_view locale) {
    for (const auto& entry : kBuiltIn) {
        if (entry.locale == locale) {
            return runtime::Separators{std::string(entry.thousands), std::string(entry.decimal)};
        }
    }
    return std::nullopt;
}

// The country's entry of a locale name ("de_CH" of "de_CH.UTF-8@euro"), else its language's.
std::optional<runtime::Separators> built_in_separators(std::string_view name) {
    const std::string_view country = name.substr(0, name.find_first_of(".@"));
    if (auto separators = built_in(country)) return separators;
    return built_in(name.substr(0, name.find_first_of("_.@")));
}

std::optional<runtime::Separators> known_separators(std::string_view name, SeparatorSource first) {
    auto from_table = built_in_separators(name);
    if (first == SeparatorSource::built_in_table && from_table) return from_table;
    if (auto installed = platform::installed_locale_separators(name)) {
        return runtime::Separators{std::move(installed->thousands), std::move(installed->decimal)};
    }
    return from_table;
}

}  // namespace

runtime::Separators separators_of_locale(std::string_view name, SeparatorSource first,
                                         i18n::Language language) {
    if (auto separators = known_separators(name, first)) return std::move(*separators);
    throw UsageError(messages::kUnknownLocale.in(language, {printable_quote(name)}));
}

runtime::Separators environment_separators(SeparatorSource first) {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            if (auto separators = known_separators(value, first)) return std::move(*separators);
            break;
        }
    }
    return {",", "."};
}

}  // namespace vantile::cli
