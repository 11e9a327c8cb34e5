#include "ui/converter_window.h"
#include "ui/twips.h"

// The compact window and the keyboard-help and about windows, which follow the converter model.
namespace vantile::ui {

void Form28::apply_window_height() {
    centralWidget()->setFixedHeight(twips_to_pixels(model_.controls_height()));
}

void Form28::refresh_tool_windows() {
    core::KeyboardHelpModel& keyboard_help = model_.form32();
    if (keyboard_help.loaded() && form32_ == nullptr) {
        form32_ = new Form32(keyboard_help, model_.program(), this);
        // EXIT and the shrink button give the activation back to this window, and wait until
        // the window manager has given it, so that the next key reaches calcola.
        connect(form32_, &Form32::main_activation_requested, this, [this] {
            activation_.activate();
            activate();
        });
    }
    if (form32_ != nullptr) {
        if (keyboard_help.take_show_request()) {
            // The window is shown without activation; where the window system activates it all
            // the same, this window takes the activation back, so the keys still reach calcola.
            const bool was_active = isActiveWindow();
            form32_->show_on_top();
            if (was_active) activateWindow();
        }
        form32_->refresh();
    }

    core::AboutModel& about = model_.form15();
    if (about.loaded() && form15_ == nullptr) form15_ = new Form15(about, model_.program(), this);
    if (form15_ != nullptr) {
        if (about.take_show_request()) {
            form15_->show();
            form15_->raise();
            form15_->activateWindow();
        }
        form15_->refresh();
    }
}

}  // namespace vantile::ui
