#pragma once

#include <string>
#include <string_view>

namespace vantile::notes {

// `name` inside `directory`, joined with "/" (no second "/" after a directory that ends with one,
// such as the root).
std::string join_path(std::string_view directory, std::string_view name);

// What the save dialog's Label1 shows for a directory: the directory followed by "/".
std::string directory_label(std::string_view directory);

// True when a name typed in the save dialog names a file: its part after the last "/" is not
// empty. An empty name, or one that ends with "/", would otherwise save the hidden file ".txt".
bool names_a_file(std::string_view typed_name);

// The folder the save command puts before the typed name: the label (the folder of the file last
// clicked). Before any file is clicked, a name without a folder part goes into the folder the
// dialog lists, where the user is looking; any other name keeps the empty label.
std::string save_folder(std::string_view label, std::string_view listed_directory,
                        std::string_view typed_name);

// The file the save command writes: the label (a directory ending with "/", or empty) followed by
// the typed name, with ".txt" appended unless the last four characters are exactly ".txt" (so
// "REPORT.TXT" becomes "REPORT.TXT.txt"). A typed name that starts with "/" is already a full path
// and the label is not put in front of it. An empty label leaves a relative name, which the file
// system takes in the program's current directory.
std::string save_path(std::string_view label, std::string_view typed_name);

}  // namespace vantile::notes
