#pragma once

#include <QDialog>
#include <functional>

#include "core/form_design.h"
#include "notes/file_dialog_model.h"

class QLabel;
class QPushButton;

namespace vantile::ui {

class DriveListBox;
class DirectoryListBox;
class FileListBox;

// What the open and save dialog views share: a fixed modal dialog kept in the topmost band (its
// activation puts it there) with the design's place, size and background, the drive, directory and
// file lists, Label1 and the cancel button. Every event goes to the model's handler, then the view
// re-reads the model and closes once the model has unloaded the dialog.
class FileDialogView : public QDialog {
  protected:
    FileDialogView(notes::FileDialogModel& model, QWidget* parent);

    // A button of the dialog at its design place, named after its control.
    QPushButton* add_button(const char* name, const shared::Rect& rect);
    void place(QWidget* widget, const shared::Rect& rect);
    // What assistive technology reads for a control that shows no caption of its own, in the
    // language the dialog was opened in.
    void name_for_reader(QWidget* widget);
    void forward(const std::function<void()>& handler);
    virtual void refresh();

  private:
    notes::FileDialogModel& model_;
    DriveListBox* drive1_;
    DirectoryListBox* dir1_;
    FileListBox* file1_;
    QLabel* label1_;
    QPushButton* annulla_;
};

}  // namespace vantile::ui
