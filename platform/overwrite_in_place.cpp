#include "platform/overwrite_in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/descriptor.h"

namespace vantile::platform {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), what + " " + path);
}

}  // namespace

void overwrite_in_place(const std::string& path, std::string_view bytes) {
    // Not truncating on open: the old bytes beyond the new length stay until the new ones are
    // all written. Not blocking: a pipe without a reader would otherwise wait for ever.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) fail("Cannot open", path);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) fail("Cannot look at", path);
    if (!S_ISREG(status.st_mode)) fail("Not a regular file:", path, EINVAL);

    off_t at = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(file.get(), bytes.data(), bytes.size(), at);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) fail("Cannot write", path, written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    if (::ftruncate(file.get(), at) != 0) fail("Cannot cut to length", path);
    if (::fsync(file.get()) != 0) fail("Cannot flush", path);
    if (!file.close()) fail("Cannot close", path);
}

}  // namespace vantile::platform
