#pragma once

#include <string>
#include <string_view>

namespace vantile::platform {

// Writes `bytes` over the contents of the existing regular file at `path` (a symbolic link is
// followed), from its start; only then cuts it to their length, and flushes it to the disk. The
// file stays the same file: its other hard links, owner, group and permissions are kept. A
// failure can leave a mix of the old and the new bytes, so the caller keeps the old ones to put
// them back. A directory, device or pipe is refused without blocking. Every failure throws
// std::system_error naming the step and the file.
void overwrite_in_place(const std::string& path, std::string_view bytes);

}  // namespace vantile::platform
