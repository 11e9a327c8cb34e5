#pragma once

#include <QCollator>
#include <QLocale>
#include <string>
#include <vector>

#include "platform/disk_note_files.h"

namespace vantile::platform {

// The notes' files on the local disk as the desktop shows them: the mounted volumes as Qt finds
// them, names in the order of the user's locale.
class QtNoteFiles final : public DiskNoteFiles {
  public:
    // Names are sorted as `locale` sorts them: the user's locale unless another is given.
    // `settings_folder`: the program's settings folder (settings_directory()).
    explicit QtNoteFiles(std::string settings_folder, const QLocale& locale = QLocale());

    std::vector<notes::Volume> volumes() override;
    void sort_names(std::vector<std::string>& names) override;

  private:
    QCollator collator_;
};

}  // namespace vantile::platform
