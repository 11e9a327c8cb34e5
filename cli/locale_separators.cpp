#include "cli/locale_separators.h"

#include <clocale>
#include <cstdlib>
#include <locale>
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

// For machines where the named locale is not generated: the usual separators per language.
constexpr LanguageSeparators kLanguages[] = {
    {"C", ",", "."},       {"POSIX", ",", "."},   {"en", ",", "."},      {"it", ".", ","},
    {"de", ".", ","},      {"es", ".", ","},      {"pt", ".", ","},      {"nl", ".", ","},
    {"da", ".", ","},      {"fr", "\u202f", ","}, {"sv", "\u00a0", ","}, {"ru", "\u00a0", ","},
    {"pl", "\u00a0", ","}, {"ja", ",", "."},      {"zh", ",", "."},
};

std::optional<runtime::Separators> installed_locale_separators(const std::string& name) {
    for (const std::string& candidate : {name, name + ".UTF-8", name + ".utf8"}) {
        try {
            const std::locale locale(candidate);
            const auto& punct = std::use_facet<std::numpunct<char>>(locale);
            std::string thousands(1, punct.thousands_sep());
            if (punct.grouping().empty()) thousands = ",";
            return runtime::Separators{thousands, std::string(1, punct.decimal_point())};
        } catch (const std::runtime_error&) {
        }
    }
    return std::nullopt;
}

}  // namespace

runtime::Separators separators_of_locale(std::string_view name) {
    const std::string language(name.substr(0, name.find_first_of("_.@")));
    // The language table first: it is what the desktop program shows for these languages,
    // whatever this machine's locale data says.
    for (const auto& entry : kLanguages) {
        if (entry.language == language) {
            return {std::string(entry.thousands), std::string(entry.decimal)};
        }
    }
    // An empty name would select the environment's locale, and a NUL would cut the name short.
    const bool usable_name = !name.empty() && name.find('\0') == std::string_view::npos;
    if (usable_name) {
        if (auto installed = installed_locale_separators(std::string(name))) return *installed;
    }
    throw UsageError("unknown locale " + printable_quote(name));
}

runtime::Separators environment_separators() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            try {
                return separators_of_locale(value);
            } catch (const UsageError&) {
                break;
            }
        }
    }
    return {",", "."};
}

}  // namespace vantile::cli
