/*
 * Builds the drive, directory and file lists of the notes file dialogs from what NoteFiles
 * reports. load reads the volumes and then calls set_directory, which is the only place the
 * directory and file lists are rebuilt. set_directory lists the directory first and changes
 * nothing when that fails, so a refused change leaves all three lists as they were. drive_row_ is
 * recomputed from the current directory after every directory change; change_drive sets it to the
 * chosen row instead.
 */
#include "notes/dialog_lists.h"

#include <string_view>

#include "notes/fileesiste.h"
#include "notes/save_path.h"

namespace vantile::notes {

namespace {

bool is_separator(const PathStyle& style, char c) {
    return style.separators.find(c) != std::string_view::npos;
}

// How long the root of the absolute path `directory` is: the separator ("/") or, where paths
// have drives, the drive with its separator ("C:\"); 0 when it has none.
std::size_t root_length(const PathStyle& style, const std::string& directory) {
    // Worked cases: "C:\Notes" gives 3, a bare "C:" gives 2, "/usr" gives 1 and the relative
    // "notes" gives 0.
    if (style.drive_letters && directory.size() >= 2 && directory[1] == ':') {
        return directory.size() > 2 && is_separator(style, directory[2]) ? 3 : 2;
    }
    return !directory.empty() && is_separator(style, directory[0]) ? 1 : 0;
}

// The rows from the root down to `directory` (an absolute path).
std::vector<DirectoryRow> ancestor_rows(const PathStyle& style, const std::string& directory) {
    const std::size_t length = root_length(style, directory);
    const std::string root =
        length == 0 ? std::string(1, style.separator) : directory.substr(0, length);
    std::vector<DirectoryRow> rows{{root, root, 0}};
    std::size_t at = length;
    // Trace for "/usr/share/notes": rows "/", then ("/usr", "usr", 1), ("/usr/share", "share", 2),
    // ("/usr/share/notes", "notes", 3). Each depth equals the row's index, and runs of separators
    // or a trailing one add no empty rows.
    while (at < directory.size()) {
        const std::size_t start = directory.find_first_not_of(style.separators, at);
        if (start == std::string::npos) break;
        std::size_t end = directory.find_first_of(style.separators, start);
        if (end == std::string::npos) end = directory.size();
        rows.push_back({directory.substr(0, end), directory.substr(start, end - start),
                        static_cast<int>(rows.size())});
        at = end;
    }
    return rows;
}

}  // namespace

DialogLists::DialogLists(NoteFiles& files) : files_(files) {}

void DialogLists::load(const std::string& directory) {
    drives_ = files_.volumes();
    // Falls back to the first volume's root, or the lone separator when there are no volumes; if
    // that cannot be listed either, the lists keep whatever they held before.
    if (!set_directory(directory)) {
        set_directory(drives_.empty() ? std::string(1, files_.path_style().separator)
                                      : drives_.front().root);
    }
    drive_row_ = drive_row_of(directory_);
}

int DialogLists::drive_row_of(const std::string& directory) const {
    int best = -1;
    std::size_t best_length = 0;
    // Among the roots that the directory lies in, the longest one wins, so a volume mounted inside
    // another volume's tree is chosen over the outer one; -1 when no root matches.
    for (std::size_t i = 0; i < drives_.size(); ++i) {
        const std::string& root = drives_[i].root;
        const bool inside =
            directory == root || directory.starts_with(directory_label(files_.path_style(), root));
        if (inside && (best < 0 || root.size() > best_length)) {
            best = static_cast<int>(i);
            best_length = root.size();
        }
    }
    return best;
}

bool DialogLists::change_drive(int row) {
    if (row < 0 || row >= static_cast<int>(drives_.size())) return false;
    if (!set_directory(drives_[static_cast<std::size_t>(row)].root)) return false;
    drive_row_ = row;
    return true;
}

bool DialogLists::change_directory(int row) {
    // A row outside the list changes nothing, and that is not reported as a failure.
    if (row < 0 || row >= static_cast<int>(directory_rows_.size())) return true;
    // A copy: setting the directory replaces the rows.
    const std::string path = directory_rows_[static_cast<std::size_t>(row)].path;
    if (!set_directory(path)) return false;
    drive_row_ = drive_row_of(directory_);
    return true;
}

bool DialogLists::set_directory(const std::string& directory) {
    // Listing comes before any member is touched, so a failed listing leaves directory_, the rows
    // and the file names as they were.
    const auto entries = files_.list(directory);
    if (!entries) return false;

    std::vector<std::string> subdirectories;
    std::vector<std::string> files;
    for (const DirectoryEntry& entry : *entries) {
        // Dot names are skipped before the directory test, so hidden folders are dropped along
        // with hidden files.
        if (entry.name.starts_with('.')) continue;
        if (entry.is_directory) {
            subdirectories.push_back(entry.name);
        } else if (matches_pattern(entry.name, kFilePattern, true)) {
            files.push_back(entry.name);
        }
    }
    files_.sort_names(subdirectories);
    files_.sort_names(files);

    directory_ = directory;
    directory_rows_ = ancestor_rows(files_.path_style(), directory);
    // The current directory is the last ancestor row, and its subdirectories follow it one level
    // deeper.
    directory_row_ = static_cast<int>(directory_rows_.size()) - 1;
    const int depth = directory_row_ + 1;
    for (const std::string& name : subdirectories) {
        directory_rows_.push_back({join_path(files_.path_style(), directory, name), name, depth});
    }
    file_names_ = std::move(files);
    return true;
}

std::string drive_text(const Volume& drive) {
    return drive.name.empty() ? drive.root : drive.root + " [" + drive.name + "]";
}

std::string directory_text(const DirectoryRow& row) {
    // A row at depth 2 gets 4 spaces before its name.
    return std::string(static_cast<std::size_t>(row.depth) * kIndentPerLevel, ' ') + row.name;
}

}  // namespace vantile::notes
