#pragma once

#include <string>

namespace vantile::platform {

// The per-user directory of the settings file and of the sound files, named from environment
// values (nullptr or "" when unset):
// - `xdg_config_home` + "/vantile" when it is an absolute path;
// - otherwise `home` + "/.config/vantile";
// - without `home`, the home directory of the user's password entry + "/.config/vantile".
// Trailing separators of the base are dropped, so the result never ends with "/".
// Throws std::system_error (ENOENT) when there is no home directory at all: settings written to
// some unrelated directory would silently be lost at the next start.
std::string settings_directory_for(const char* xdg_config_home, const char* home);

// The settings directory of this process's environment (XDG_CONFIG_HOME, HOME), created with its
// parents when missing. Files beside it are joined with "/". Throws std::filesystem_error when
// the directory cannot be created (or a file of that name is in the way).
std::string dir_windows();

}  // namespace vantile::platform
