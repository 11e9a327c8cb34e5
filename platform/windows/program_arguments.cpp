/*
 * Gets the program's arguments as UTF-8 from the system's wide command line, ignoring argc and
 * argv.
 */
#include "platform/program_arguments.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <memory>

#include "platform/windows/system_names.h"

namespace vantile::platform {

std::vector<std::string> program_arguments(int, char**) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
    std::vector<std::string> arguments;
    // Index 0 is the program itself. A failed split leaves wide null and gives no arguments.
    for (int i = 1; wide && i < count; ++i) arguments.push_back(windows::utf8_name(wide.get()[i]));
    return arguments;
}

}  // namespace vantile::platform
