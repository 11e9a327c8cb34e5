#include "platform/qt/qt_launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vantile::platform {

namespace {

// The data folders in the order they are searched: the installed one beside the program
// (<prefix>/bin/vantile and <prefix>/share/vantile), then the source tree's, for a program run
// from its build tree.
QStringList data_folders() {
    const QDir program_dir(QCoreApplication::applicationDirPath());
    return {program_dir.filePath(QStringLiteral("../share/vantile")),
            QStringLiteral(VANTILE_SOURCE_DATA_DIR)};
}

}  // namespace

void QtLauncher::open_help(std::string_view document) {
    const QString name =
        QString::fromUtf8(document.data(), static_cast<qsizetype>(document.size()));
    for (const QString& folder : data_folders()) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile()) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
            return;
        }
    }
}

}  // namespace vantile::platform
