#pragma once

#include <QCollator>
#include <QLocale>
#include <cstddef>

#include "notes/note_files.h"

namespace vantile::platform {

// The notes' file system on the local disk: mounted volumes from Qt, files through the POSIX
// calls, so that a save can be flushed to the disk and a device or a pipe named like a text file
// is refused instead of blocking the program.
class DiskNoteFiles : public notes::NoteFiles {
  public:
    // Names are sorted as `locale` sorts them: the user's locale unless another is given.
    explicit DiskNoteFiles(const QLocale& locale = QLocale());

    // Larger files are refused: the notes window could not hold them anyway.
    static constexpr std::size_t kLargestFile = std::size_t{512} << 20;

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

  private:
    QCollator collator_;
};

}  // namespace vantile::platform
