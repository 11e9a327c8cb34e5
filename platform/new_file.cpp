#include "platform/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2, RENAME_NOREPLACE (glibc)
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

namespace vantile::platform {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), what + " " + path);
}

std::string fresh_hidden_name(const std::string& directory, const std::string& file_name) {
    static std::mt19937_64 random{std::random_device{}()};
    return directory + "/." + file_name + "." + std::to_string(random() % 1000000000) + ".tmp";
}

// An unnamed file gets its name through its descriptor's entry in /proc; without /proc it
// could never be named, so it is not made.
bool can_name_unnamed_files() {
    return ::access("/proc/self/fd", X_OK) == 0;
}

// Links the unnamed file open as `fd` under `name`; false when something has that name.
bool link_unnamed(int fd, const std::string& name) {
    const std::string own_path = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, own_path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno == EEXIST) return false;
    fail("Cannot name", name);
}

// Renames `from` to `to` unless something has the name `to`: then returns false.
bool rename_without_replacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) return false;
    // File systems without the no-replace rename: look, then rename. Only a file put in place
    // between the two steps could be replaced.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) fail("Cannot name", to);
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0) return false;
    if (errno != ENOENT) fail("Cannot look for", to);
    if (::rename(from.c_str(), to.c_str()) != 0) fail("Cannot name", to);
    return true;
}

}  // namespace

std::string parent_directory(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

NewFile::NewFile(const std::string& target, Naming naming)
    : directory_(parent_directory(target)),
      file_name_(std::filesystem::path(target).filename().string()) {
    // Permission bits as a new file gets them: the umask applies.
    if (naming == Naming::unnamed_where_possible && can_name_unnamed_files()) {
        file_ = Descriptor(::open(directory_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (file_.get() >= 0) return;
        // Kernels and file systems without unnamed files answer in one of these ways.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            fail("Cannot create a file beside", target);
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = fresh_hidden_name(directory_, file_name_);
        file_ =
            Descriptor(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file_.get() >= 0) {
            hidden_name_ = std::move(candidate);
            return;
        }
        if (errno != EEXIST) fail("Cannot create a file beside", target);
    }
    fail("Cannot create a file beside", target, EEXIST);
}

NewFile::~NewFile() {
    if (!published_ && !hidden_name_.empty()) ::unlink(hidden_name_.c_str());
}

void NewFile::write_durably(std::string_view bytes) {
    const std::string& name = unnamed() ? file_name_ : hidden_name_;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file_.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) fail("Cannot write", name, written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file_.get()) != 0) fail("Cannot flush", name);
}

void NewFile::take_permissions_of(const struct stat& model) {
    // Keeping the owner is possible only for the owner's own files or for root; otherwise the
    // file belongs to the user who writes it. The owner goes first, as a change of owner may
    // clear some permission bits.
    [[maybe_unused]] const int ignored = ::fchown(file_.get(), model.st_uid, model.st_gid);
    if (::fchmod(file_.get(), model.st_mode & 07777) != 0) {
        fail("Cannot set the permissions of", directory_ + "/" + file_name_);
    }
}

bool NewFile::publish_as(const std::string& name) {
    published_ =
        unnamed() ? link_unnamed(file_.get(), name) : rename_without_replacing(hidden_name_, name);
    return published_;
}

std::string NewFile::publish_hidden() {
    if (!unnamed()) {
        published_ = true;
        return hidden_name_;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = fresh_hidden_name(directory_, file_name_);
        if (link_unnamed(file_.get(), candidate)) {
            published_ = true;
            return candidate;
        }
    }
    fail("Cannot name a file beside", directory_ + "/" + file_name_, EEXIST);
}

}  // namespace vantile::platform
