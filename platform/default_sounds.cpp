#include "platform/default_sounds.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2, RENAME_NOREPLACE (glibc)
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace vantile::platform {
namespace {

using Outcome = DefaultSoundResult::Outcome;

std::error_code system_error_code(int error_number) {
    return {error_number, std::generic_category()};
}

// A descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports what close() reports (a delayed write error shows only here).
    int close() { return ::close(std::exchange(fd_, -1)); }

  private:
    int fd_;
};

// Whether anything at all has the name `path`: ENOENT means free, anything else is an error.
std::error_code look_for(const std::string& path, bool& present) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        present = true;
        return {};
    }
    present = false;
    return errno == ENOENT ? std::error_code() : system_error_code(errno);
}

std::error_code read_regular_file(const std::string& path, std::string& bytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return system_error_code(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return system_error_code(errno);
    if (!S_ISREG(status.st_mode)) {
        return system_error_code(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) return {};
        if (n < 0) {
            if (errno == EINTR) continue;
            return system_error_code(errno);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::error_code write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return system_error_code(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Creates a new temporary file in `directory` (".tasto.wav.1a2b3c4d" for "tasto.wav"), with the
// permissions a new file gets from the umask, holding `bytes`, flushed to disk and closed. On
// success `temporary` names it; on failure nothing is left behind.
std::error_code write_temporary(std::string_view directory, const std::string& file_name,
                                const std::string& bytes, std::string& temporary) {
    static std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(generator()));
        std::string candidate = std::string(directory) + "/." + file_name + suffix;
        Descriptor file(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.get() < 0) {
            if (errno == EEXIST) continue;
            return system_error_code(errno);
        }
        std::error_code error = write_all(file.get(), bytes);
        if (!error && ::fsync(file.get()) != 0) error = system_error_code(errno);
        if (!error && file.close() != 0 && errno != EINTR) error = system_error_code(errno);
        if (error) {
            ::unlink(candidate.c_str());
            return error;
        }
        temporary = std::move(candidate);
        return {};
    }
    return system_error_code(EEXIST);
}

// Gives `temporary` the name `target` unless something has that name already (then `present`).
std::error_code rename_without_replacing(const std::string& temporary, const std::string& target,
                                         bool& present) {
    present = false;
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno == EEXIST) {
        present = true;
        return {};
    }
    // File systems without the no-replace rename: look, then rename. Only a file put in place
    // between the two steps could be replaced.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return system_error_code(errno);
    if (const std::error_code error = look_for(target, present); error || present) return error;
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return system_error_code(errno);
    return {};
}

DefaultSoundResult install(std::string_view source_directory, std::string_view settings_directory,
                           std::string_view name) {
    DefaultSoundResult result{std::string(name), Outcome::failed, {}};
    const std::string target = std::string(settings_directory) + "/" + result.file_name;

    bool present = false;
    if ((result.error = look_for(target, present))) return result;
    if (present) {
        result.outcome = Outcome::present;
        return result;
    }
    // An empty folder would make the source a path relative to the working directory.
    if (source_directory.empty()) {
        result.error = system_error_code(ENOENT);
        return result;
    }
    std::string bytes;
    const std::string source = std::string(source_directory) + "/" + result.file_name;
    if ((result.error = read_regular_file(source, bytes))) return result;

    std::string temporary;
    if ((result.error = write_temporary(settings_directory, result.file_name, bytes, temporary))) {
        return result;
    }
    result.error = rename_without_replacing(temporary, target, present);
    if (result.error || present) ::unlink(temporary.c_str());  // not renamed: still there
    if (!result.error) result.outcome = present ? Outcome::present : Outcome::copied;
    return result;
}

}  // namespace

std::vector<DefaultSoundResult> install_default_sounds(std::string_view source_directory,
                                                       std::string_view settings_directory) {
    std::vector<DefaultSoundResult> results;
    for (const std::string_view name : kSoundFiles) {
        results.push_back(install(source_directory, settings_directory, name));
    }
    return results;
}

}  // namespace vantile::platform
