#pragma once

#include <QWidget>
#include <functional>

#include "core/keyboard_help_model.h"
#include "shared/program_state.h"

class QPlainTextEdit;
class QPushButton;

namespace vantile::ui {

// The keyboard-help window, a view over its model. It deletes itself when the model is
// unloaded (EXIT) or when it is closed through its frame, which unloads the model.
class Form32 : public QWidget {
    Q_OBJECT

  public:
    Form32(core::KeyboardHelpModel& model, const shared::ProgramState& program,
           QWidget* parent = nullptr);

    // Places the window where the model says and shows it above all windows without
    // activating it: the keyboard focus stays in the converter window.
    void show_on_top();

    // Re-reads texts, visibility, height and accessible texts (these in the current language).
    void refresh();

  signals:
    // A button has handed the activation back to the converter window.
    void main_activation_requested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void forward(const std::function<void()>& handler);
    QRect pixel_rect() const;

    core::KeyboardHelpModel& model_;
    const shared::ProgramState& program_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPlainTextEdit* text1_;
    QPlainTextEdit* text2_;
};

}  // namespace vantile::ui
