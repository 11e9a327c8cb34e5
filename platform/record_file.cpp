#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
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

[[noreturn]] void fail_not_regular(const std::string& path) {
    throw std::system_error(EINVAL, std::generic_category(),
                            "cannot use settings file " + path + ", which is not a regular file");
}

bool is_other_than_file_or_directory(mode_t mode) {
    return !S_ISREG(mode) && !S_ISDIR(mode);
}

// O_CREAT fails with EISDIR when a directory has the file's name. Never O_TRUNC: a save replaces
// its own record and leaves every other byte of the file as is. Never blocking: a FIFO in the
// file's place would otherwise hold the open until another program opens its other end.
int flags_of(RecordFile::Mode mode) {
    return (mode == RecordFile::Mode::load ? O_RDONLY : O_WRONLY) | O_CREAT | O_NONBLOCK |
           O_NOCTTY | O_CLOEXEC;
}

// Only a regular file is read or written: a FIFO, socket or device in its place is refused, also
// where opening it failed for its kind (a FIFO without a reader refuses a writer with ENXIO).
int open_regular_file(const std::string& path, RecordFile::Mode mode) {
    const int descriptor = ::open(path.c_str(), flags_of(mode), 0666);
    struct stat status {};
    if (descriptor < 0) {
        const int error = errno;
        if (::stat(path.c_str(), &status) == 0 && is_other_than_file_or_directory(status.st_mode))
            fail_not_regular(path);
        fail(error, "cannot open", path);
    }
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        fail(error, "cannot open", path);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        fail_not_regular(path);
    }
    return descriptor;
}

}  // namespace

RecordFile::RecordFile(const std::string& path, Mode mode)
    : path_(path), handle_(open_regular_file(path, mode)) {}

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
