/*
 * Carries out the steps of a calculator start and opens help documents through the system's calls;
 * start_calculator passes a WindowsProgramStarter to platform::start_calculator.
 */
#include "platform/windows/windows_launcher.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <vector>

#include "platform/windows/program_folder.h"
#include "platform/windows/system_names.h"

namespace vantile::platform {

bool WindowsProgramStarter::change_directory(std::string_view directory) {
    return SetCurrentDirectoryW(windows::wide_name(directory).c_str()) != 0;
}

bool WindowsProgramStarter::start(std::string_view program) {
    const std::wstring application = windows::wide_name(program);
    // CreateProcessW may write into the command line it is given.
    std::wstring command_line = L"\"" + application + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Because application names the file to run, no search is made; the quoted name becomes the
    // first argument, so spaces in the path do not split it.
    if (!CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process)) {
        return false;
    }
    // Nothing waits for the started program or reads its exit code, so both handles are closed at
    // once.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

std::optional<std::string> WindowsProgramStarter::find_on_path(std::string_view name) {
    const std::wstring wide = windows::wide_name(name);
    // Called without a buffer, SearchPathW returns the size needed including the terminator. The
    // second call returns the length without it, so a length of size or more means the path
    // changed between the calls.
    const DWORD size = SearchPathW(nullptr, wide.c_str(), nullptr, 0, nullptr, nullptr);
    if (size == 0) return std::nullopt;
    std::vector<wchar_t> path(size);
    const DWORD length = SearchPathW(nullptr, wide.c_str(), nullptr, size, path.data(), nullptr);
    if (length == 0 || length >= size) return std::nullopt;
    return windows::utf8_name(std::wstring_view(path.data(), length));
}

void WindowsLauncher::open_help(std::string_view document) {
    const std::wstring path =
        windows::wide_name(windows::program_folder() + "\\" + std::string(document));
    ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void WindowsLauncher::start_calculator() {
    WindowsProgramStarter starter;
    platform::start_calculator(starter);
}

}  // namespace vantile::platform
