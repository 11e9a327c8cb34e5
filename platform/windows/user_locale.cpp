/*
 * Reads the user's default locale name and looks up its separators, falling back to "," and "."
 * when either step fails.
 */
#include "platform/windows/user_locale.h"

#include <windows.h>

#include "platform/windows/system_names.h"

namespace vantile::platform::windows {

LocaleSeparators user_locale_separators() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH]{};
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0) {
        if (auto separators = installed_locale_separators(utf8_name(name))) return *separators;
    }
    return {",", "."};
}

}  // namespace vantile::platform::windows
