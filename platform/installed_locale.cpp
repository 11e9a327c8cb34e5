#include "platform/installed_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>

namespace vantile::platform {

std::optional<LocaleSeparators> installed_locale_separators(std::string_view name) {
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
        LocaleSeparators separators{nl_langinfo_l(THOUSEP, locale),
                                    nl_langinfo_l(RADIXCHAR, locale)};
        freelocale(locale);
        // push_back rather than assigning ",": GCC 12 warns falsely about an overlapping copy.
        if (separators.thousands.empty()) separators.thousands.push_back(',');
        return separators;
    }
    return std::nullopt;
}

}  // namespace vantile::platform
