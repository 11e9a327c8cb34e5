#pragma once

#include <string>
#include <string_view>

#include "platform/note_files.h"

namespace vantile::notes {

// True when `name` matches `pattern`, where "*" stands for any run of characters and "?" for any
// one character (a byte of a UTF-8 name). `ignore_case` compares ASCII letters without case.
bool matches_pattern(std::string_view name, std::string_view pattern, bool ignore_case);

// The save dialog's existence test: true when a directory search for `path` finds an entry of
// any kind. A last path part with "*" or "?" counts as existing when any entry of its directory
// matches it.
bool fileesiste(NoteFiles& files, const std::string& path);

}  // namespace vantile::notes
