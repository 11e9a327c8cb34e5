#pragma once

#include "notes/open_dialog_model.h"
#include "ui/file_dialog_view.h"

namespace vantile::ui {

// The open dialog, a view over the open dialog model (loaded by the caller).
class Form7 : public FileDialogView {
  public:
    Form7(notes::OpenDialogModel& model, QWidget* parent);

  private:
    void refresh() override;

    notes::OpenDialogModel& model_;
    QPushButton* carica_;
};

}  // namespace vantile::ui
