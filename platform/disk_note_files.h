#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/note_files.h"

namespace vantile::platform {

// The notes' files on the local disk, through the POSIX calls, so that a save can be flushed to
// the disk and a device or a pipe named like a text file is refused instead of blocking the
// program. The mounted volumes and the order of names are the desktop's: a subclass gives them
// (platform/qt/qt_note_files.h).
class DiskNoteFiles : public notes::NoteFiles {
  public:
    // `settings_folder`: the program's settings folder (settings_directory()).
    explicit DiskNoteFiles(std::string settings_folder)
        : settings_folder_(std::move(settings_folder)) {}

    std::string current_directory() override;
    std::optional<std::vector<notes::DirectoryEntry>> list(const std::string& directory) override;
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
