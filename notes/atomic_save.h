#pragma once

#include <string>
#include <string_view>

#include "notes/note_files.h"

namespace vantile::notes {

// Writes `bytes` as the new contents of `path` without ever leaving a half-written file: the
// bytes go to a new file in the same directory, flushed to the disk, which takes the old file's
// permissions, gets a hidden name only once it is complete, and is then renamed over the old
// one. A symbolic link is followed, so the file it names is replaced and the link stays. Throws
// FileError when any step fails; the old file is then untouched and nothing is left beside it.
void atomic_save(NoteFiles& files, const std::string& path, std::string_view bytes);

}  // namespace vantile::notes
