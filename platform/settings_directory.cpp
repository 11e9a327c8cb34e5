/*
 * Chooses the settings directory from XDG_CONFIG_HOME, then HOME, then the user's password entry,
 * and creates it.
 */
#include "platform/settings_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace vantile::platform {
namespace {

bool is_set(const char* value) {
    return value != nullptr && *value != '\0';
}

// `base` + "/" + `name` without doubling a separator that `base` already ends with.
std::string join(std::string_view base, std::string_view name) {
    while (base.size() > 1 && base.back() == '/') base.remove_suffix(1);
    // A lone "/" is kept: join("/", "x") gives "/x", and join("/home/u//", ".config/vantile")
    // gives "/home/u/.config/vantile".
    std::string joined(base);
    if (joined != "/") joined += '/';
    joined += name;
    return joined;
}

std::string home_from_password_entry() {
    // Looked up by the effective user id, and only when HOME is unset or empty.
    const passwd* entry = getpwuid(geteuid());
    if (entry == nullptr || !is_set(entry->pw_dir)) {
        throw std::system_error(ENOENT, std::generic_category(),
                                "no settings directory: HOME is not set and the user has no home "
                                "directory in the password database");
    }
    // Copied into the string before another password lookup can reuse the entry's storage.
    return entry->pw_dir;
}

}  // namespace

std::string settings_directory_for(const char* xdg_config_home, const char* home) {
    // A relative XDG_CONFIG_HOME is passed over, so HOME decides.
    if (is_set(xdg_config_home) && xdg_config_home[0] == '/') {
        return join(xdg_config_home, "vantile");
    }
    const std::string home_directory =
        is_set(home) ? std::string(home) : home_from_password_entry();
    return join(home_directory, ".config/vantile");
}

std::string settings_directory() {
    std::string directory =
        settings_directory_for(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    // Does nothing when the directory exists, and throws when it cannot be made.
    std::filesystem::create_directories(directory);
    return directory;
}

}  // namespace vantile::platform
