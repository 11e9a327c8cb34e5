#include "cli/locale_separators.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "cli/cli_error.h"
#include "cli/printable_quote.h"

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

// The separators in the C library's data of an installed locale, in UTF-8: a name without a
// character set is tried with UTF-8 first. A locale without grouping gets ",".
std::optional<runtime::Separators> installed_locale_separators(std::string_view name) {
    // An empty name would select the environment's locale, and a NUL would cut the name short.
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string given(name);
    const bool has_charset = given.find('.') != std::string::npos;
    const std::string at_modifier = given.substr(std::min(given.find('@'), given.size()));
    const std::string base = given.substr(0, given.size() - at_modifier.size());
    std::string candidates[] = {base + ".UTF-8" + at_modifier, base + ".utf8" + at_modifier, given};
    for (const std::string& candidate : candidates) {
        if (has_charset && candidate != given) continue;
        const locale_t locale = newlocale(LC_NUMERIC_MASK, candidate.c_str(), locale_t{});
        if (locale == locale_t{}) continue;
        runtime::Separators separators{nl_langinfo_l(THOUSEP, locale),
                                       nl_langinfo_l(RADIXCHAR, locale)};
        freelocale(locale);
        if (separators.thousands.empty()) separators.thousands = ",";
        return separators;
    }
    return std::nullopt;
}

}  // namespace

runtime::Separators separators_of_locale(std::string_view name, SeparatorSource first) {
    auto from_table = language_separators(name);
    if (first == SeparatorSource::language_table && from_table) return *from_table;
    if (auto installed = installed_locale_separators(name)) return *installed;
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
