/*
 * Gives the disk-based note files a locale-aware, case-insensitive name order and a volume list
 * that starts with the root.
 */
#include "platform/qt/qt_note_files.h"

#include <QStorageInfo>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/qt/qt_text.h"

namespace vantile::platform {

QtNoteFiles::QtNoteFiles(std::string settings_folder, const QLocale& locale)
    : DiskNoteFiles(std::move(settings_folder)), collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

void QtNoteFiles::sort_names(std::vector<std::string>& names) {
    struct Named {
        QString shown;
        std::string name;
    };
    // Each name converted once, not at every comparison.
    std::vector<Named> named;
    named.reserve(names.size());
    for (std::string& name : names) named.push_back({to_qstring(name), std::move(name)});
    std::sort(named.begin(), named.end(), [this](const Named& a, const Named& b) {
        const int order = collator_.compare(a.shown, b.shown);
        // Names the collator calls equal, such as ones differing only in case, fall back to byte
        // order, so the sort has one fixed result.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    // Same size and order as names, so every moved-from string is overwritten by index.
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(named[i].name);
}

std::vector<notes::Volume> QtNoteFiles::volumes() {
    // The root is made first so it stays first wherever Qt lists it; its label is filled in only
    // if Qt reports "/".
    std::vector<notes::Volume> volumes{{"/", {}}};
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const std::string root = storage.rootPath().toStdString();
        if (root == "/") {
            volumes.front().name = storage.name().toStdString();
        } else {
            volumes.push_back({root, storage.name().toStdString()});
        }
    }
    return volumes;
}

}  // namespace vantile::platform
