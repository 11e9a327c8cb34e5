#include "notes/careful_save.h"

#include <exception>
#include <optional>

#include "notes/save_backup.h"

namespace vantile::notes {

namespace {

bool new_file_keeps_identity(const ExistingFile& file) {
    return !file.has_other_links && file.user_may_write_folder && file.new_file_can_take_owner;
}

void replace_with_new_file(NoteFiles& files, const std::string& target, std::string_view bytes) {
    const std::string temporary = files.write_temporary(target, bytes);
    try {
        files.replace(temporary, target);
    } catch (...) {
        files.remove(temporary);
        throw;
    }
}

// The first byte of the file changes only once a complete backup of its old text is on the
// disk, and the backup goes only once the new text is: a kill or a power cut at any moment leaves
// the old text, the new one, or a mix beside a complete backup of the old one.
void write_in_place_keeping_old(NoteFiles& files, const std::string& target,
                                const ExistingFile& existing, std::string_view bytes) {
    const std::string old_bytes = files.read(target);
    const BackupPlace backup =
        keep_backup(files, target, old_bytes, existing.user_may_write_folder);
    try {
        files.write_in_place(target, bytes);
    } catch (const std::exception& error) {
        try {
            files.restore(target, old_bytes);
        } catch (const FileError& also) {
            throw FileError(std::string(error.what()) +
                            "; the old contents could not be put back: " + also.what() +
                            "; they are kept in " + backup.backup);
        }
        drop_backup(files, backup);
        throw;
    }
    drop_backup(files, backup);
}

std::optional<ExistingFile> writable_standing(NoteFiles& files, const std::string& target) {
    std::optional<ExistingFile> existing = files.inspect(target);
    if (existing && !existing->user_may_write) throw FileError("No permission to write " + target);
    return existing;
}

}  // namespace

void careful_save(NoteFiles& files, const std::string& path, std::string_view bytes) {
    const std::string target = files.resolve(path);
    const std::optional<ExistingFile> existing = writable_standing(files, target);
    if (!existing || new_file_keeps_identity(*existing)) {
        replace_with_new_file(files, target, bytes);
    } else {
        write_in_place_keeping_old(files, target, *existing, bytes);
    }
}

void put_back_old_text(NoteFiles& files, const std::string& target, std::string_view old_bytes) {
    const std::optional<ExistingFile> existing = writable_standing(files, target);
    if (!existing || new_file_keeps_identity(*existing)) {
        replace_with_new_file(files, target, old_bytes);
    } else {
        files.restore(target, old_bytes);
    }
}

}  // namespace vantile::notes
