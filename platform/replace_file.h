#pragma once

#include <string>

namespace vantile::platform {

// Gives the complete file `from` the name `to` in one step, replacing a file of that name, so
// that `to` always names either the old file or the new one; the new name is on the disk when
// this returns. Both lie in the same directory. Throws std::system_error naming `to`.
// Linux: rename() and a flush of the directory; Windows: MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, names in UTF-16.
void replace_file(const std::string& from, const std::string& to);

}  // namespace vantile::platform
