#include "platform/replace_file.h"

#include <windows.h>

#include "platform/windows/system_names.h"

namespace vantile::platform {

void replace_file(const std::string& from, const std::string& to) {
    // Write-through: the call returns once the move is on the disk.
    if (!MoveFileExW(windows::wide_name(from).c_str(), windows::wide_name(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        windows::fail("Cannot replace", to, GetLastError());
    }
}

}  // namespace vantile::platform
