/*
 * Installs the shipped sound files into the settings directory and returns one DefaultSoundResult
 * per name. For each name, install first checks with lstat whether any entry already has the
 * target name. Only if none does, it reads the whole source file and writes it through NewFile,
 * whose publish step does not replace an existing entry. Failed system calls become error codes in
 * the result, and a std::system_error thrown by NewFile is caught, so these failures come back in
 * the result rather than as exceptions.
 */
#include "platform/default_sounds.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/descriptor.h"
#include "platform/new_file.h"

namespace vantile::platform {
namespace {

using Outcome = DefaultSoundResult::Outcome;

std::error_code system_error_code(int error_number) {
    return {error_number, std::generic_category()};
}

// Whether anything at all has the name `path`: ENOENT means free, anything else is an error.
std::error_code look_for(const std::string& path, bool& present) {
    // lstat does not follow links, so a dangling symbolic link counts as present and is never
    // replaced.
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
    // A directory reports EISDIR, and a device, pipe or other non-regular entry reports EINVAL, so
    // none of them is read.
    if (!S_ISREG(status.st_mode)) {
        return system_error_code(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) return {};
        if (n < 0) {
            // A read interrupted by a signal is retried rather than failing the copy.
            if (errno == EINTR) continue;
            return system_error_code(errno);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

DefaultSoundResult install(std::string_view source_directory, std::string_view settings_directory,
                           std::string_view name) {
    // The result starts as failed, so every early return reports failure unless a later step
    // changes it.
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

    try {
        NewFile file(target);
        file.write_durably(bytes);
        // False means an entry of that name appeared after the lookup; that entry is kept and
        // reported as present.
        result.outcome = file.publish_as(target) ? Outcome::copied : Outcome::present;
    } catch (const std::system_error& error) {
        result.error = error.code();
    }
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
