#pragma once

#include "platform/installed_locale.h"

namespace vantile::platform::windows {

// The number separators of the user's own locale, as the system's settings give them; a locale
// the system does not describe gets the program's own "," and ".".
LocaleSeparators user_locale_separators();

}  // namespace vantile::platform::windows
