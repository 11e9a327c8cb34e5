/*
 * Keeps a file's old text in a backup before the file is written in place. backup_places lists the
 * places to try, keep_backup writes a framed copy to the first place that takes it, and
 * drop_backup later removes that backup and its note. Every backup and note goes through
 * write_framed, so each holds backup_frame's header and trailer; a note is framed the same way
 * with no old bytes. drop_backup needs the BackupPlace that keep_backup returned.
 */
#include "notes/save_backup.h"

#include <array>

#include "notes/backup_record.h"
#include "notes/save_path.h"

namespace vantile::notes {

namespace {

// Writes the backup of `old_bytes` of `target` to `path`.
void write_framed(NoteFiles& files, const std::string& path, const std::string& target,
                  std::string_view old_bytes) {
    const BackupFrame frame = backup_frame(target, old_bytes);
    // The header, the old bytes and the trailer go out as three pieces, so they are not joined
    // into one string here.
    const std::array<std::string_view, 3> pieces{frame.header, old_bytes, frame.trailer};
    files.write_backup(path, pieces);
}

}  // namespace

std::vector<BackupPlace> backup_places(const PathStyle& style, const std::string& settings_folder,
                                       const std::string& target) {
    // With no separator the whole target is the name and name_start is 0; with '/' as separator,
    // "/a/b.txt" gives 3 and the backup beside it "/a/.b.txt" plus the suffix.
    const std::size_t slash = target.find_last_of(style.separators);
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const std::string named = std::string(kSettingsNamePrefix) + path_digest(target);
    return {
        {
            .backup = target.substr(0, name_start) + "." + target.substr(name_start) +
                      std::string(kBackupSuffix),
            .pointer = join_path(style, settings_folder, named + std::string(kPointerSuffix)),
        },
        {.backup = join_path(style, settings_folder, named + std::string(kBackupSuffix)),
         .pointer = {}},
    };
}

BackupPlace keep_backup(NoteFiles& files, const std::string& target, std::string_view old_bytes,
                        bool beside_allowed) {
    std::vector<BackupPlace> places =
        backup_places(files.path_style(), files.settings_folder(), target);
    // Without the first place only the settings-folder backup is left, and it has no note.
    if (!beside_allowed) places.erase(places.begin());
    std::string failures;
    for (BackupPlace& place : places) {
        // The note comes before its backup; if the note cannot be written, the backup is still
        // tried, just without a note.
        if (place.pointer) {
            try {
                write_framed(files, *place.pointer, target, {});
            } catch (const FileError&) {
                place.pointer.reset();
            }
        }
        try {
            write_framed(files, place.backup, target, old_bytes);
            return place;
        } catch (const FileError& error) {
            // A failed backup must not leave a note that points at nothing, and each place's error
            // is appended so the thrown message names every failure.
            if (place.pointer) files.remove(*place.pointer);
            failures += std::string("; ") + error.what();
        }
    }
    // Reached only when every place failed.
    throw FileError("No backup of the old text of " + target +
                    " could be kept, so it was not written" + failures);
}

void drop_backup(NoteFiles& files, const BackupPlace& place) {
    files.remove(place.backup);
    if (place.pointer) files.remove(*place.pointer);
}

}  // namespace vantile::notes
