#pragma once

#include <string>

#include "notes/notes_windows.h"
#include "platform/note_files.h"
#include "shared/program_state.h"

namespace vantile::notes {

// Before a load or a save of the file at `path`: when a save of it was cut off and left a
// complete backup of its old text (save_backup.h), asks in the program's language (Italian for
// another code) whether to put that text back. Yes writes it back (put_back_old_text), no leaves
// the file as it is; then the backup and its note are removed. A backup whose own writing was cut
// off is incomplete, which means the file was not touched yet: it is removed without a question,
// as is a note without a backup. A backup in the settings folder that names another file, or a
// backup that cannot be read, is left alone. Throws FileError when the path cannot be followed or
// the old text cannot be put back (the backup then stays).
void offer_leftover_backup(NoteFiles& files, NotesWindows& windows,
                           const shared::ProgramState& program, const std::string& path);

// At the start: the same for every file that the settings folder holds a backup of, or a note
// about a backup beside it. A file whose old text cannot be put back shows the file error window.
void offer_leftover_backups(NoteFiles& files, NotesWindows& windows,
                            const shared::ProgramState& program);

}  // namespace vantile::notes
