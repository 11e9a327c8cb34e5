#pragma once

#include <QString>
#include <QStringList>

namespace vantile::platform {

// The program's data folders in the order they are searched: the installed one beside the program
// (<prefix>/bin/vantile and <prefix>/share/vantile), then the source tree's data/, so that a
// program run from its build tree finds its help documents and sounds too. Needs a
// QCoreApplication. The folders are not checked for existence.
QStringList data_folders();

// The absolute path of the file (or, with `folder`, the directory) named `relative` in the first
// data folder that has one, or an empty string when none has.
QString find_data_file(const QString& relative);
QString find_data_folder(const QString& relative);

}  // namespace vantile::platform
