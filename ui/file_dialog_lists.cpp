/*
 * Fills the file dialog's drive, directory and file lists from model data, rebuilding a list's
 * rows only when its contents differ from what is shown, so an unchanged refresh leaves the
 * existing items in place.
 */
#include "ui/file_dialog_lists.h"

#include <QStyle>

namespace vantile::ui {

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {}

void DriveListBox::show_drives(const std::vector<notes::Volume>& drives, int row) {
    QStringList texts;
    for (const notes::Volume& drive : drives) {
        texts.append(QString::fromStdString(notes::drive_text(drive)));
    }
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown.append(itemText(i));
    // Compared by displayed text, so unchanged drive texts keep their rows; the current row is set
    // either way.
    if (shown != texts) {
        clear();
        addItems(texts);
    }
    setCurrentIndex(row);
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {}

void DirectoryListBox::show_rows(const std::vector<notes::DirectoryRow>& rows, int current_row) {
    std::vector<std::string> paths;
    for (const notes::DirectoryRow& row : rows) paths.push_back(row.path);
    // Compared by path, not by shown text, so icons are set only on a rebuild: a changed
    // current_row alone moves the selection but keeps the old icons.
    if (paths != shown_) {
        clear();
        const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
        const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows at or before current_row get the open icon, later ones the closed icon; with
            // current_row 2, rows 0 to 2 show open.
            addItem(new QListWidgetItem(static_cast<int>(i) <= current_row ? open : closed,
                                        QString::fromStdString(notes::directory_text(rows[i]))));
        }
        shown_ = std::move(paths);
    }
    setCurrentRow(current_row);
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}

void FileListBox::show_names(const std::vector<std::string>& names) {
    if (names == shown_) return;
    clear();
    for (const std::string& name : names) addItem(QString::fromStdString(name));
    shown_ = names;
}

}  // namespace vantile::ui
