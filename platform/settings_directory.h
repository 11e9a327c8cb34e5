#pragma once

#include <string>

namespace vantile::platform {

#ifdef _WIN32
// The per-user directory of the settings file and of the sound files on Windows: `appdata` (the
// roaming application data folder, %APPDATA%, in UTF-8; nullptr or "" when unset) + "\\Vantile".
// Trailing separators of the base are dropped. Without `appdata`, the folder the system knows as
// the user's roaming application data is used. Throws std::system_error (ENOENT) when there is
// none at all.
std::string settings_directory_for(const char* appdata);
#else
// The per-user directory of the settings file and of the sound files, named from environment
// values (nullptr or "" when unset):
// - `xdg_config_home` + "/vantile" when it is an absolute path;
// - otherwise `home` + "/.config/vantile";
// - without `home`, the home directory of the user's password entry + "/.config/vantile".
// Trailing separators of the base are dropped, so the result never ends with "/".
// Throws std::system_error (ENOENT) when there is no home directory at all: settings written to
// some unrelated directory would silently be lost at the next start.
std::string settings_directory_for(const char* xdg_config_home, const char* home);
#endif

// The settings directory of this process's environment (XDG_CONFIG_HOME and HOME, or APPDATA on
// Windows), in UTF-8, created with its parents when missing. Files in it are joined with "/" (or
// "\\" on Windows). Throws std::filesystem_error when the directory cannot be created (or a file
// of that name is in the way).
std::string settings_directory();

}  // namespace vantile::platform
