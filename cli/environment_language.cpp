#include "cli/environment_language.h"

#include <cstdlib>
#include <string_view>

namespace vantile::cli {
namespace {

constexpr std::size_t kCodeLength = 2;

}  // namespace

i18n::Language environment_language() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string_view rest = value;
        while (true) {
            const auto colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            if (const auto language = i18n::language_of(entry.substr(0, kCodeLength));
                language && (entry.size() == kCodeLength || entry[kCodeLength] == '_' ||
                             entry[kCodeLength] == '.')) {
                return *language;
            }
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        // A list of languages none of which is known leaves the choice to the locale.
        if (std::string_view(variable) != "LANGUAGE") break;
    }
    return i18n::Language::english;
}

}  // namespace vantile::cli
