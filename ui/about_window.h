#pragma once

#include <QWidget>

#include "core/about_model.h"
#include "shared/program_state.h"

class QLabel;
class QPushButton;

namespace vantile::ui {

// The about window, a view over its model: title, version and the O.K. button. Each activation
// is forwarded to the model, which moves the converter window and this one into the topmost band
// or out of it. It deletes itself when the model is unloaded (O.K.) or when it is closed through
// its frame, which unloads the model.
class Form15 : public QWidget {
    Q_OBJECT

  public:
    Form15(core::AboutModel& model, const shared::ProgramState& program, QWidget* parent = nullptr);

    // Re-reads the accessible texts in the current language.
    void refresh();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    core::AboutModel& model_;
    const shared::ProgramState& program_;
};

}  // namespace vantile::ui
