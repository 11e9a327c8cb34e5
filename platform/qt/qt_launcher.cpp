/*
 * Opens help documents found in the data folders with the desktop's URL handler, and starts a
 * calculator through a QtProgramStarter.
 */
#include "platform/qt/qt_launcher.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/calculator.h"
#include "platform/qt/data_directory.h"
#include "platform/qt/qt_program_starter.h"

namespace vantile::platform {

void QtLauncher::open_help(std::string_view document) {
    const QString path =
        find_data_file(QString::fromUtf8(document.data(), static_cast<qsizetype>(document.size())));
    // A document that no data folder has is skipped silently.
    if (!path.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtLauncher::start_calculator() {
    QtProgramStarter starter;
    platform::start_calculator(starter);
}

}  // namespace vantile::platform
