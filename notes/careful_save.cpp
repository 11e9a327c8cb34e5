#include "notes/careful_save.h"

#include <exception>
#include <optional>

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

void write_in_place_keeping_old(NoteFiles& files, const std::string& target,
                                std::string_view bytes) {
    const std::string old_bytes = files.read(target);
    try {
        files.write_in_place(target, bytes);
    } catch (const std::exception& error) {
        try {
            files.restore(target, old_bytes);
        } catch (const FileError& also) {
            throw FileError(std::string(error.what()) +
                            "; the old contents could not be put back: " + also.what());
        }
        throw;
    }
}

}  // namespace

void careful_save(NoteFiles& files, const std::string& path, std::string_view bytes) {
    const std::string target = files.resolve(path);
    const std::optional<ExistingFile> existing = files.inspect(target);
    if (existing && !existing->user_may_write) throw FileError("No permission to write " + target);
    if (!existing || new_file_keeps_identity(*existing)) {
        replace_with_new_file(files, target, bytes);
    } else {
        write_in_place_keeping_old(files, target, bytes);
    }
}

}  // namespace vantile::notes
