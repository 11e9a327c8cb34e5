#pragma once

#include <string>
#include <string_view>

#include "platform/note_files.h"

namespace vantile::notes {

// The paths of the dialogs, written as the file system writes them (`style`): "/" between folders
// on POSIX, "\" and drive letters on Windows.

// `name` inside `directory`, joined with the style's separator (no second one after a directory
// that ends with one, such as the root).
std::string join_path(const PathStyle& style, std::string_view directory, std::string_view name);

// What the save dialog's Label1 shows for a directory: the directory followed by the separator.
std::string directory_label(const PathStyle& style, std::string_view directory);

// True when a typed name is a full path by itself: it starts with a separator or, where paths
// have drives, with a drive ("C:").
bool is_full_path(const PathStyle& style, std::string_view typed_name);

// True when a name typed in the save dialog names a file: its part after the last separator is
// not empty. An empty name, or one that ends with a separator, would otherwise save the hidden
// file ".txt".
bool names_a_file(const PathStyle& style, std::string_view typed_name);

// The folder the save command puts before the typed name: the label (the folder of the file last
// clicked). Before any file is clicked, a name without a folder part goes into the folder the
// dialog lists, where the user is looking; any other name keeps the empty label.
std::string save_folder(const PathStyle& style, std::string_view label,
                        std::string_view listed_directory, std::string_view typed_name);

// The file the save command writes: the label (a directory ending with a separator, or empty)
// followed by the typed name, with ".txt" appended unless the last four characters are exactly
// ".txt" (so "REPORT.TXT" becomes "REPORT.TXT.txt"). A typed full path (is_full_path) does not
// get the label in front. An empty label leaves a relative name, which the file system takes in
// the program's current directory.
std::string save_path(const PathStyle& style, std::string_view label, std::string_view typed_name);

}  // namespace vantile::notes
