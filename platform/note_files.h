#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantile::notes {

// A file operation of the notes commands that failed; the message names the file and the cause.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A mounted volume, as the drive list shows it.
struct Volume {
    std::string root;  // where it is mounted: "/", "/media/stick"
    std::string name;  // its label, or empty
};

// How the user stands towards an existing regular file: whether a save may write it at all, and
// whether a new file renamed over it would keep everything that makes it the same file to others.
struct ExistingFile {
    bool user_may_write = false;           // opening it for writing would be allowed
    bool user_may_write_folder = false;    // files may be created and renamed in its folder
    bool has_other_links = false;          // other hard links name the same file
    bool new_file_can_take_owner = false;  // a file the user creates may get its owner and group
};

// How a file system writes paths: the separator it puts between a folder and a name, every
// character it reads as one, and whether a full path may start with a drive ("C:\").
struct PathStyle {
    char separator;
    std::string_view separators;
    bool drive_letters;
};
inline constexpr PathStyle kPosixPaths{'/', "/", false};
inline constexpr PathStyle kDrivePaths{'\\', "\\/", true};

// One entry of a directory.
struct DirectoryEntry {
    std::string name;
    bool is_directory = false;  // a directory, or a symbolic link to one
};

// The file system as the notes window and its dialogs use it. The desktop program uses the disk;
// tests use an in-memory file system that can be told to fail.
class NoteFiles {
  public:
    // Larger files are refused: the notes window could not hold them anyway.
    static constexpr std::size_t kLargestFile = std::size_t{512} << 20;

    virtual ~NoteFiles() = default;

    // How this file system writes paths: POSIX paths unless it says otherwise.
    virtual const PathStyle& path_style() const { return kPosixPaths; }
    // The mounted volumes, "/" first.
    virtual std::vector<Volume> volumes() = 0;
    // The program's current directory.
    virtual std::string current_directory() = 0;
    // The entries of a directory ("." and ".." left out), or nothing when it cannot be listed.
    virtual std::optional<std::vector<DirectoryEntry>> list(const std::string& directory) = 0;
    // Puts names of files and directories in the order the user's locale sorts them, letter case
    // aside; names that differ only in letter case keep a fixed order.
    virtual void sort_names(std::vector<std::string>& names) = 0;
    // True when there is an entry of any kind at `path` (a dangling symbolic link counts).
    virtual bool exists(const std::string& path) = 0;

    // The whole contents of a regular file. Throws FileError when the file cannot be opened or
    // read: missing, a directory or a device, no permission, too large to hold.
    virtual std::string read(const std::string& path) = 0;

    // The steps of a careful save (careful_save.h); each throws FileError when it fails.
    // The file a symbolic link at `path` finally names, or `path` itself.
    virtual std::string resolve(const std::string& path) = 0;
    // How the user stands towards the file at `target`; nothing when there is no entry of that
    // name. Throws FileError when it cannot be looked at or is not a regular file (a directory,
    // a device, a pipe).
    virtual std::optional<ExistingFile> inspect(const std::string& target) = 0;
    // Writes `bytes` into a new file in the directory of `target`, flushed to the disk and with
    // the permissions (and, where allowed, the owner) of an existing `target`. No listing shows
    // the file before it is complete; then it gets a fresh hidden name, which is returned.
    virtual std::string write_temporary(const std::string& target, std::string_view bytes) = 0;
    // Renames `from` to `to` in one step, replacing a file that is there, and flushes the
    // directory.
    virtual void replace(const std::string& from, const std::string& to) = 0;
    // Removes a file; a failure is ignored.
    virtual void remove(const std::string& path) noexcept = 0;
    // Writes `bytes` over the contents of the existing file `target`, cuts it to their length and
    // flushes it to the disk; the file keeps its links, owner and permissions. A failure may
    // leave part of the new bytes in it.
    virtual void write_in_place(const std::string& target, std::string_view bytes) = 0;
    // Puts back the contents `old_bytes` read before a write_in_place that failed, the same way.
    virtual void restore(const std::string& target, std::string_view old_bytes) = 0;

    // The backups that keep a file's old text while it is written in place (save_backup.h).
    // The program's settings folder: backups of files whose own folder the user may not write
    // lie there, and so do the notes that tell the next start where the other backups lie.
    virtual std::string settings_folder() = 0;
    // Writes `pieces`, one after the other, into a new file that only the user may read, flushes
    // it to the disk and gives it the name `path` in one step (replacing a file of that name),
    // with its folder flushed too. Until it is complete, nothing has that name; a failure leaves
    // nothing behind.
    virtual void write_backup(const std::string& path,
                              std::span<const std::string_view> pieces) = 0;
};

}  // namespace vantile::notes
