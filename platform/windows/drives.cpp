/*
 * Turns a drive bit mask, such as the system's current one, into root strings.
 */
#include "platform/windows/drives.h"

#include <windows.h>

namespace vantile::platform::windows {

std::vector<std::string> drive_roots(unsigned long mask) {
    std::vector<std::string> roots;
    for (int letter = 0; letter < 26; ++letter) {
        // Bit n stands for letter 'A' + n, so mask 0x5 gives "A:\" and "C:\".
        if (mask & (1ul << letter)) roots.push_back({static_cast<char>('A' + letter), ':', '\\'});
    }
    return roots;
}

std::vector<std::string> logical_drive_roots() {
    return drive_roots(GetLogicalDrives());
}

}  // namespace vantile::platform::windows
