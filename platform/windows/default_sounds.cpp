#include "platform/default_sounds.h"

#include <windows.h>

#include <cerrno>
#include <string>

#include "platform/windows/system_names.h"

namespace vantile::platform {
namespace {

using Outcome = DefaultSoundResult::Outcome;

std::error_code windows_error_code(DWORD error) {
    return {windows::errno_of(error), std::generic_category()};
}

DefaultSoundResult install(std::string_view source_directory, std::string_view settings_directory,
                           std::string_view name) {
    DefaultSoundResult result{std::string(name), Outcome::failed, {}};
    // An empty folder would make the source a path relative to the working directory.
    if (source_directory.empty()) {
        result.error = {ENOENT, std::generic_category()};
        return result;
    }
    const std::wstring target =
        windows::wide_name(std::string(settings_directory) + "\\" + result.file_name);
    if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        result.outcome = Outcome::present;
        return result;
    }
    const std::wstring source =
        windows::wide_name(std::string(source_directory) + "\\" + result.file_name);
    // Copied under a name of its own first and renamed when whole, without replacing what may
    // have appeared meanwhile, so the name never shows a half-copied file.
    const std::wstring partial = target + L".new";
    if (!CopyFileW(source.c_str(), partial.c_str(), FALSE)) {
        result.error = windows_error_code(GetLastError());
        return result;
    }
    if (MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        result.outcome = Outcome::copied;
        return result;
    }
    const DWORD error = GetLastError();
    DeleteFileW(partial.c_str());
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
        result.outcome = Outcome::present;
    } else {
        result.error = windows_error_code(error);
    }
    return result;
}

}  // namespace

std::vector<DefaultSoundResult> install_default_sounds(std::string_view source_directory,
                                                       std::string_view settings_directory) {
    std::vector<DefaultSoundResult> results;
    for (const std::string_view name : kSoundFiles) {
        results.push_back(install(source_directory, settings_directory, name));
    }
    return results;
}

}  // namespace vantile::platform
