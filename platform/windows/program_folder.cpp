#include "platform/windows/program_folder.h"

#include <windows.h>

#include <string_view>
#include <vector>

#include "platform/windows/system_names.h"

namespace vantile::platform::windows {

std::string program_folder() {
    // A path longer than MAX_PATH is cut to the buffer: the buffer grows until it is not.
    std::vector<wchar_t> path(MAX_PATH);
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    const std::wstring_view program(path.data(), length);
    const auto separator = program.find_last_of(L"\\/");
    return utf8_name(program.substr(0, separator == std::wstring_view::npos ? 0 : separator));
}

}  // namespace vantile::platform::windows
