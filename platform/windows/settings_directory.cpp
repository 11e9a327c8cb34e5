/*
 * Builds the path of the folder "Vantile" under the user's roaming application data. The base
 * comes from APPDATA when that is set and from the shell's known folder otherwise.
 * settings_directory also creates the folder with any missing parents, while
 * settings_directory_for only builds the path.
 */
#include "platform/settings_directory.h"

#include <shlobj.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/windows/system_names.h"

namespace vantile::platform {
namespace {

bool is_set(const char* value) {
    return value != nullptr && *value != '\0';
}

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

// `base` + "\" + `name`, without doubling a separator that `base` already ends with; a drive root
// ("C:\") keeps its separator.
std::string join(std::string_view base, std::string_view name) {
    while (base.size() > 1 && is_separator(base.back())) base.remove_suffix(1);
    // For example, "C:\" and "C:\\" both shrink to "C:" and get one separator back, giving
    // "C:\Vantile"; a lone "\" is kept as it is.
    std::string joined(base);
    if (joined.empty() || !is_separator(joined.back())) joined += '\\';
    joined += name;
    return joined;
}

std::string roaming_application_data() {
    PWSTR folder = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder);
    // owned frees the shell's buffer on every way out, the throw included.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(folder, CoTaskMemFree);
    if (FAILED(result) || folder == nullptr || *folder == L'\0') {
        throw std::system_error(ENOENT, std::generic_category(),
                                "no settings directory: APPDATA is not set and the system knows "
                                "no application data folder for this user");
    }
    return windows::utf8_name(folder);
}

}  // namespace

std::string settings_directory_for(const char* appdata) {
    return join(is_set(appdata) ? std::string(appdata) : roaming_application_data(), "Vantile");
}

std::string settings_directory() {
    const wchar_t* appdata = _wgetenv(L"APPDATA");
    // An APPDATA that is unset or empty leaves base empty, which settings_directory_for treats as
    // unset.
    const std::string base = appdata != nullptr ? windows::utf8_name(appdata) : std::string();
    std::string directory = settings_directory_for(base.c_str());
    // The path reaches the file system in UTF-16 so that non-ASCII names stay intact; folders that
    // already exist are no error.
    std::filesystem::create_directories(std::filesystem::path(windows::wide_name(directory)));
    return directory;
}

}  // namespace vantile::platform
