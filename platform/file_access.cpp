#include "platform/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "platform/new_file.h"

namespace vantile::platform {
namespace {

// Access as the kernel grants it to the effective user, the one that opens and creates files.
bool allowed(const std::string& path, int mode) {
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

bool in_own_groups(gid_t group) {
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 &&
           std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Root may give a file any owner; anyone else keeps the owner of a new file (the user) and may
// give it only one of the user's own groups.
bool can_give_owner_and_group(const struct stat& status) {
    const uid_t user = ::geteuid();
    if (user == 0) return true;
    return status.st_uid == user && in_own_groups(status.st_gid);
}

}  // namespace

std::optional<FileAccess> file_access(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "Cannot look at " + path);
    }
    FileAccess access;
    access.regular = S_ISREG(status.st_mode);
    access.links = status.st_nlink;
    access.may_write = allowed(path, W_OK);
    access.may_write_folder = allowed(parent_directory(path), W_OK | X_OK);
    access.can_give_owner = can_give_owner_and_group(status);
    return access;
}

}  // namespace vantile::platform
