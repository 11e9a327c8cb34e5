#pragma once

#include "notes/save_dialog_model.h"
#include "ui/file_dialog_view.h"

class QLineEdit;

namespace vantile::ui {

// The save dialog, a view over the save dialog model (loaded by the caller).
class Form8 : public FileDialogView {
  public:
    Form8(notes::SaveDialogModel& model, QWidget* parent);

  private:
    void refresh() override;

    notes::SaveDialogModel& model_;
    QLineEdit* text1_;
    QPushButton* salva_;
};

}  // namespace vantile::ui
