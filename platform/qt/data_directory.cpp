/*
 * Finds the program's data files and folders by checking a fixed list of folders in order and
 * returning the first absolute path whose entry passes a file or directory test.
 */
#include "platform/qt/data_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vantile::platform {

namespace {

template <class IsWanted>
QString find_in_data_folders(const QString& relative, IsWanted is_wanted) {
    for (const QString& folder : data_folders()) {
        const QFileInfo entry(QDir(folder).filePath(relative));
        if (is_wanted(entry)) return entry.absoluteFilePath();
    }
    return {};
}

}  // namespace

QStringList data_folders() {
    const QDir program_dir(QCoreApplication::applicationDirPath());
    // The first folder is taken relative to the program's own directory, so ../share/vantile is
    // found under any prefix; the second comes from a build-time macro.
    return {QDir::cleanPath(program_dir.filePath(QStringLiteral("../share/vantile"))),
            QStringLiteral(VANTILE_SOURCE_DATA_DIR)};
}

QString find_data_file(const QString& relative) {
    return find_in_data_folders(relative, [](const QFileInfo& entry) { return entry.isFile(); });
}

QString find_data_folder(const QString& relative) {
    return find_in_data_folders(relative, [](const QFileInfo& entry) { return entry.isDir(); });
}

}  // namespace vantile::platform
