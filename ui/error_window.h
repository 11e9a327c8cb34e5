#pragma once

#include <QDialog>

#include "notes/error_window_model.h"

namespace vantile::ui {

// The file error window, a view over its model.
class Form10 : public QDialog {
  public:
    Form10(notes::ErrorWindowModel& model, QWidget* parent);

    // Loads the window (its sound plays to the end first), then shows it modally until `ok`.
    void run();

  private:
    notes::ErrorWindowModel& model_;
};

}  // namespace vantile::ui
