#pragma once

#include <string>
#include <vector>

#include "platform/note_files.h"

namespace vantile::notes {

// One row of the directory list: the directories from the root down to the current one, then the
// current one's subdirectories one level deeper.
struct DirectoryRow {
    std::string path;
    std::string name;  // the root as its path writes it: "/", "C:\"
    int depth = 0;
};

// The drive, directory and file lists of the open and save dialogs (Drive1, Dir1, File1). The
// directory list shows its directory's ancestors and subdirectories; the file list the files of
// the same directory that match "*.txt" (letter case aside), both in the user's locale order.
// Names that start with "." are hidden, as file managers hide them.
class DialogLists {
  public:
    static constexpr const char* kFilePattern = "*.txt";

    explicit DialogLists(NoteFiles& files);

    // Fills the drive list and points the directory and file lists at `directory`. A directory
    // that cannot be listed leaves the lists at the root.
    void load(const std::string& directory);

    // Drive1.
    const std::vector<Volume>& drives() const { return drives_; }
    int drive_row() const { return drive_row_; }
    // Chooses a drive and points the directory list at its root; false when the root cannot be
    // read: the directory list then keeps its directory and the drive list shows its drive again.
    bool change_drive(int row);

    // Dir1 and File1.
    const std::string& directory() const { return directory_; }
    const std::vector<DirectoryRow>& directory_rows() const { return directory_rows_; }
    int directory_row() const { return directory_row_; }  // the row of the current directory
    // Opens the directory of a row, and the drive list shows the drive it is on; false when the
    // directory cannot be listed: it is not entered and the lists stay as they are.
    bool change_directory(int row);
    const std::vector<std::string>& file_names() const { return file_names_; }

  private:
    bool set_directory(const std::string& directory);
    int drive_row_of(const std::string& directory) const;

    NoteFiles& files_;
    std::vector<Volume> drives_;
    int drive_row_ = -1;
    std::string directory_;
    std::vector<DirectoryRow> directory_rows_;
    int directory_row_ = -1;
    std::vector<std::string> file_names_;
};

// What the drive list shows for a volume: its root, and its label in brackets when it has one.
std::string drive_text(const Volume& drive);

// What the directory list shows for a row: its name, indented two spaces a level.
inline constexpr std::size_t kIndentPerLevel = 2;
std::string directory_text(const DirectoryRow& row);

}  // namespace vantile::notes
