#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/note_files.h"

namespace vantile::notes {

// Where a backup of a file's old text lies while the file is written in place, and the note in
// the settings folder that tells the next start about it (a backup in the settings folder needs
// none: the start looks there anyway).
struct BackupPlace {
    std::string backup;
    std::optional<std::string> pointer;

    bool operator==(const BackupPlace&) const = default;
};

// Names of the files in the settings folder: a backup there, and a note that points to a backup
// beside its file. Both are named after a digest of the file's path and hold the path itself.
inline constexpr std::string_view kSettingsNamePrefix = "notes-";
inline constexpr std::string_view kBackupSuffix = ".vantile-backup";
inline constexpr std::string_view kPointerSuffix = ".vantile-pointer";

// The places a backup of `target` may have, in the order they are tried: beside the file, hidden
// (".NAME.vantile-backup" for NAME), with a note in the settings folder; then in the settings
// folder ("notes-DIGEST.vantile-backup").
std::vector<BackupPlace> backup_places(const PathStyle& style, const std::string& settings_folder,
                                       const std::string& target);

// Keeps `old_bytes`, the contents of `target`, in a complete backup flushed to the disk (file and
// folder): beside the file when `beside_allowed`, else (or when that fails) in the settings folder.
// The note for a backup beside the file is written first, and is only a help: without it the
// next load or save of the file still finds the backup. Throws FileError, and leaves nothing,
// when no place takes the backup.
BackupPlace keep_backup(NoteFiles& files, const std::string& target, std::string_view old_bytes,
                        bool beside_allowed);

// Removes a backup, then its note.
void drop_backup(NoteFiles& files, const BackupPlace& place);

}  // namespace vantile::notes
