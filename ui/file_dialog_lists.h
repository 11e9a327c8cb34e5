#pragma once

#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "notes/dialog_lists.h"

namespace vantile::ui {

// The drive list: the mounted volumes, each as its mount point and label.
class DriveListBox : public QComboBox {
  public:
    explicit DriveListBox(QWidget* parent);
    void show_drives(const std::vector<notes::Volume>& drives, int row);
};

// The directory list: the current directory's ancestors from the root down, as open folders, and
// its subdirectories one step further in. A double-click (or Enter) opens the directory of a row.
class DirectoryListBox : public QListWidget {
  public:
    explicit DirectoryListBox(QWidget* parent);
    void show_rows(const std::vector<notes::DirectoryRow>& rows, int current_row);

  private:
    std::vector<std::string> shown_;
};

// The file list: the names of the directory's text files. Rebuilt only when the names change, so
// that a click keeps its highlighted row.
class FileListBox : public QListWidget {
  public:
    explicit FileListBox(QWidget* parent);
    void show_names(const std::vector<std::string>& names);

  private:
    std::vector<std::string> shown_;
};

}  // namespace vantile::ui
