/*
 * Implements ProgramStarter with Qt: a checked directory is kept as the working directory of later
 * detached starts, and programs are looked up on PATH with QStandardPaths.
 */
#include "platform/qt/qt_program_starter.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/qt/qt_text.h"

namespace vantile::platform {

bool QtProgramStarter::change_directory(std::string_view directory) {
    const QFileInfo info(to_qstring(directory));
    if (!info.isDir()) return false;
    working_directory_ = info.absoluteFilePath();
    return true;
}

bool QtProgramStarter::start(std::string_view program) {
    const QFileInfo info(to_qstring(program));
    // Only an existing executable regular file is started, by its absolute path, so the kept
    // working directory does not change which file runs.
    if (!info.isFile() || !info.isExecutable()) return false;
    return QProcess::startDetached(info.absoluteFilePath(), {}, working_directory_);
}

std::optional<std::string> QtProgramStarter::find_on_path(std::string_view name) {
    const QString path = QStandardPaths::findExecutable(to_qstring(name));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace vantile::platform
