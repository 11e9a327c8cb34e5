#include "platform/disk_note_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/descriptor.h"
#include "platform/file_access.h"
#include "platform/new_file.h"
#include "platform/overwrite_in_place.h"

namespace vantile::platform {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what, const std::string& path, int error = errno) {
    throw notes::FileError(what + " " + path + ": " + std::strerror(error));
}

// Beyond the size a file had when it was opened, its buffer grows by this much at a time.
constexpr std::size_t kGrowth = 65536;

// Makes room for the `size` bytes a file has, and for one step of growth beyond them, so that
// looking for the end of the file does not move the whole buffer. A large buffer is backed with
// huge pages mapped at once where the system can: a file of many megabytes otherwise touches
// thousands of fresh small pages one by one, and on some machines each costs more than reading
// its bytes. The advice is only a wish (and Linux's own); without it the buffer is the same.
void make_room(std::string& contents, std::size_t size) {
    contents.reserve(size + kGrowth);
#if defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(contents.data());
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + size) & ~(kHugePage - 1);
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    }
#endif
    contents.resize(size);
}

}  // namespace

std::string DiskNoteFiles::current_directory() {
    std::error_code error;
    const fs::path directory = fs::current_path(error);
    return error ? std::string("/") : directory.string();
}

std::optional<std::vector<notes::DirectoryEntry>> DiskNoteFiles::list(
    const std::string& directory) {
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    if (error) return std::nullopt;
    std::vector<notes::DirectoryEntry> result;
    for (const fs::directory_entry& entry : entries) {
        std::error_code ignored;
        result.push_back({entry.path().filename().string(), entry.is_directory(ignored)});
    }
    return result;
}

bool DiskNoteFiles::exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::string DiskNoteFiles::read(const std::string& path) {
    // Not blocking: opening a pipe without a writer would otherwise wait for ever.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) fail("Cannot open", path);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) fail("Cannot read", path);
    if (!S_ISREG(status.st_mode)) fail("Not a regular file:", path, EINVAL);
    if (static_cast<std::size_t>(status.st_size) > kLargestFile) fail("Too large:", path, EFBIG);

    std::string contents;
    make_room(contents, static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    // The file may grow or shrink while it is read; what is there until end of file counts.
    while (true) {
        if (done == contents.size()) {
            if (contents.size() >= kLargestFile) fail("Too large:", path, EFBIG);
            contents.resize(contents.size() + kGrowth);
        }
        const ssize_t got = ::read(file.get(), contents.data() + done, contents.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail("Cannot read", path);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    contents.resize(done);
    return contents;
}

std::string DiskNoteFiles::resolve(const std::string& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error) fail("Cannot follow the link", path, error.value());
    return target.string();
}

std::optional<notes::ExistingFile> DiskNoteFiles::inspect(const std::string& target) {
    std::optional<FileAccess> access;
    try {
        access = file_access(target);
    } catch (const std::system_error& error) {
        throw notes::FileError(error.what());
    }
    if (!access) return std::nullopt;
    if (!access->regular) fail("Not a regular file:", target, EINVAL);
    return notes::ExistingFile{
        .user_may_write = access->may_write,
        .user_may_write_folder = access->may_write_folder,
        .has_other_links = access->links > 1,
        .new_file_can_take_owner = access->can_give_owner,
    };
}

std::string DiskNoteFiles::write_temporary(const std::string& target, std::string_view bytes) {
    try {
        NewFile file(target);
        file.write_durably(bytes);
        struct stat status {};
        if (::stat(target.c_str(), &status) == 0) {
            file.take_permissions_of(status);
        } else if (errno != ENOENT) {
            fail("Cannot read the permissions of", target);
        }
        return file.publish_hidden();
    } catch (const std::system_error& error) {
        throw notes::FileError(error.what());
    }
}

void DiskNoteFiles::replace(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) fail("Cannot replace", to);
    // The new name is on the disk only once the directory is.
    Descriptor directory(::open(parent_directory(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

void DiskNoteFiles::remove(const std::string& path) noexcept {
    ::unlink(path.c_str());
}

void DiskNoteFiles::write_in_place(const std::string& target, std::string_view bytes) {
    try {
        overwrite_in_place(target, bytes);
    } catch (const std::system_error& error) {
        throw notes::FileError(error.what());
    }
}

void DiskNoteFiles::write_backup(const std::string& path,
                                 std::span<const std::string_view> pieces) {
    try {
        NewFile file(path);
        // The user's text, wherever it lies, for the user's eyes only.
        struct stat only_the_user {};
        only_the_user.st_uid = ::geteuid();
        only_the_user.st_gid = ::getegid();
        only_the_user.st_mode = S_IRUSR | S_IWUSR;
        file.take_permissions_of(only_the_user);
        for (const std::string_view piece : pieces) file.write_durably(piece);
        const std::string complete = file.publish_hidden();
        try {
            replace(complete, path);
        } catch (...) {
            remove(complete);
            throw;
        }
    } catch (const std::system_error& error) {
        throw notes::FileError(error.what());
    }
}

void DiskNoteFiles::restore(const std::string& target, std::string_view old_bytes) {
    // Written from the start like the failed write: the old bytes go back over blocks the file
    // already has, so on most file systems even a full disk takes them back.
    write_in_place(target, old_bytes);
}

}  // namespace vantile::platform
