#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace vantile::platform {

// How the user of this process stands towards an existing file: what decides whether the file
// may be written at all, and whether a new file renamed over it would still be the same file to
// everyone else (same links, owner and group).
struct FileAccess {
    bool regular = false;           // a regular file, not a directory, device or pipe
    nlink_t links = 0;              // names of the file (hard links)
    bool may_write = false;         // opening it for writing would be allowed
    bool may_write_folder = false;  // files may be created and renamed in its folder
    bool can_give_owner = false;    // a file the user creates may be given its owner and group
};

// The access to the file at `path` (a symbolic link is followed); nothing when there is no
// entry of that name. Throws std::system_error when the file cannot be looked at (a part of the
// path that is not a directory, a folder that may not be searched, a link loop).
std::optional<FileAccess> file_access(const std::string& path);

}  // namespace vantile::platform
