/*
 * Looks up the thousands and decimal separators for a POSIX-style locale name in the system's
 * locale data, after reshaping the name into the Windows form.
 */
#include "platform/installed_locale.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

#include "platform/windows/system_names.h"

namespace vantile::platform {
namespace {

// One text of the locale's information, in UTF-8; empty when the locale has none.
std::string locale_text(const std::wstring& locale, LCTYPE type) {
    wchar_t text[16]{};
    // The returned length counts the terminating null, so 1 or less means no text; a separator too
    // long for the 16-character buffer fails with 0 and reads as empty.
    const int length = GetLocaleInfoEx(locale.c_str(), type, text, std::size(text));
    return length > 1 ? windows::utf8_name(std::wstring_view(text, length - 1)) : std::string();
}

}  // namespace

std::optional<LocaleSeparators> installed_locale_separators(std::string_view name) {
    // "de_DE.UTF-8@euro" names the locale Windows calls "de-DE".
    const std::string_view language_and_region = name.substr(0, name.find_first_of(".@"));
    // An embedded null would cut the name short at the system call, so such a name is refused.
    if (language_and_region.empty() || language_and_region.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::wstring locale = windows::wide_name(language_and_region);
    std::replace(locale.begin(), locale.end(), L'_', L'-');
    if (!IsValidLocaleName(locale.c_str())) return std::nullopt;
    LocaleSeparators separators{locale_text(locale, LOCALE_STHOUSAND),
                                locale_text(locale, LOCALE_SDECIMAL)};
    // A locale with no decimal separator counts as unknown, while a missing thousands separator is
    // replaced.
    if (separators.decimal.empty()) return std::nullopt;
    if (separators.thousands.empty()) separators.thousands = ",";
    return separators;
}

}  // namespace vantile::platform
