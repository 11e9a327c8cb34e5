/*
 * Saves by writing the bytes to a temporary file beside the resolved target and renaming it over
 * the target, removing the temporary if that fails.
 */
#include "notes/atomic_save.h"

namespace vantile::notes {

void atomic_save(NoteFiles& files, const std::string& path, std::string_view bytes) {
    const std::string target = files.resolve(path);
    const std::string temporary = files.write_temporary(target, bytes);
    try {
        files.replace(temporary, target);
    } catch (...) {
        files.remove(temporary);
        throw;
    }
}

}  // namespace vantile::notes
