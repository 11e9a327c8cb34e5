#pragma once

#include <string>
#include <string_view>

#include "platform/note_files.h"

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
//   read first and kept in a backup on the disk (keep_backup) until the new ones are flushed;
//   when no backup can be kept, the file is not written. When the write fails, the old contents
//   are written back before the failure is reported; when that fails too, the backup stays.
//   A backup left from an earlier save of the file is replaced: the caller offers it first
//   (leftover_backups.h).
//
// Throws FileError when the file is refused or any step fails.
void careful_save(NoteFiles& files, const std::string& path, std::string_view bytes);

// Writes `old_bytes` from a backup of the file `target` back into it, the way careful_save would
// (in one step, or in place when the file must stay the same file) but without a new backup: the
// backup they come from is removed only once this returns. Throws FileError like careful_save.
void put_back_old_text(NoteFiles& files, const std::string& target, std::string_view old_bytes);

}  // namespace vantile::notes
