#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/note_files.h"

namespace vantile::platform {

// The notes' files on Windows, through the system's own calls with UTF-16 names. A save replaces
// an existing file with ReplaceFileW, which keeps the file's security, attributes and creation
// time, and gives a new file its name with MoveFileExW, write-through; a file another user owns or
// with other hard links is written in place. The volumes are the drive letters, and paths are
// written with them and "\"; names are sorted as the user's locale sorts them. Devices and pipes
// are refused like folders.
class WindowsNoteFiles : public notes::NoteFiles {
  public:
    // `settings_folder`: the program's settings folder (settings_directory()).
    explicit WindowsNoteFiles(std::string settings_folder)
        : settings_folder_(std::move(settings_folder)) {}

    const notes::PathStyle& path_style() const override { return notes::kDrivePaths; }
    std::vector<notes::Volume> volumes() override;
    std::string current_directory() override;
    std::optional<std::vector<notes::DirectoryEntry>> list(const std::string& directory) override;
    void sort_names(std::vector<std::string>& names) override;
    bool exists(const std::string& path) override;
    std::string read(const std::string& path) override;
    std::string resolve(const std::string& path) override;
    std::optional<notes::ExistingFile> inspect(const std::string& target) override;
    std::string write_temporary(const std::string& target, std::string_view bytes) override;
    void replace(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) noexcept override;
    void write_in_place(const std::string& target, std::string_view bytes) override;
    void restore(const std::string& target, std::string_view old_bytes) override;
    std::string settings_folder() override { return settings_folder_; }
    void write_backup(const std::string& path, std::span<const std::string_view> pieces) override;

  private:
    std::string settings_folder_;
};

}  // namespace vantile::platform
