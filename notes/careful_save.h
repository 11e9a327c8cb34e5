#pragma once

#include <string>
#include <string_view>

#include "notes/note_files.h"

namespace vantile::notes {

// Writes `bytes` as the new contents of the file at `path` the way careful editors replace a
// file, so that the file stays the same file to everyone else and no failure loses the old text.
// A symbolic link is followed: the file it names gets the bytes and the link stays.
//
// - A file the user may not write is refused, as opening it for writing would be.
// - A new file, or one whose identity a new file can keep (no other hard links, a folder the
//   user may write, an owner and group the user may give), is replaced in one step: the bytes go
//   to a new file beside it, flushed to the disk, with its permissions and owner, hidden until
//   complete and then renamed over it. Any failure leaves the old file and nothing beside it.
// - Any other file (other hard links, another owner, a folder the user may not write) is
//   written in place and flushed, so its links, owner and permissions stay. Its old contents are
//   read first; when the write fails they are written back before the failure is reported.
//
// Throws FileError when the file is refused or any step fails.
void careful_save(NoteFiles& files, const std::string& path, std::string_view bytes);

}  // namespace vantile::notes
