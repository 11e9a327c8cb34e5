#pragma once

#include <string>
#include <vector>

namespace vantile::platform::windows {

// The roots of the drives whose bits are set in `mask` (bit 0 for A:, as GetLogicalDrives gives
// them), as "A:\", "C:\", ... in letter order.
std::vector<std::string> drive_roots(unsigned long mask);

// The roots of the drives the system has now: the drive list of the notes dialogs on Windows.
std::vector<std::string> logical_drive_roots();

}  // namespace vantile::platform::windows
