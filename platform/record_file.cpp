#include "platform/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace vantile::platform {
namespace {

[[noreturn]] void fail(int error_number, const char* action, const std::string& path) {
    throw std::system_error(error_number, std::generic_category(),
                            std::string(action) + " settings file " + path);
}

// O_CREAT fails with EISDIR when a directory has the file's name. Never O_TRUNC: a save replaces
// its own record and leaves every other byte of the file as is.
int flags_of(RecordFile::Mode mode) {
    return (mode == RecordFile::Mode::load ? O_RDONLY : O_WRONLY) | O_CREAT | O_CLOEXEC;
}

}  // namespace

RecordFile::RecordFile(const std::string& path, Mode mode)
    : path_(path), handle_(::open(path.c_str(), flags_of(mode), 0666)) {
    if (handle_ < 0) fail(errno, "cannot open", path_);
}

RecordFile::~RecordFile() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

std::size_t RecordFile::read_at(std::uint64_t offset, unsigned char* bytes,
                                std::size_t size) const {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(static_cast<int>(handle_), bytes + done, size - done,
                                  static_cast<off_t>(offset + done));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno, "cannot read", path_);
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void RecordFile::write_at(std::uint64_t offset, const unsigned char* bytes,
                          std::size_t size) const {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(static_cast<int>(handle_), bytes + done, size - done,
                                   static_cast<off_t>(offset + done));
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            fail(n < 0 ? errno : EIO, "cannot write", path_);
        }
        done += static_cast<std::size_t>(n);
    }
}

void RecordFile::close_or_throw() {
    const int result = ::close(static_cast<int>(std::exchange(handle_, -1)));
    if (result != 0 && errno != EINTR) fail(errno, "cannot close", path_);
}

}  // namespace vantile::platform
