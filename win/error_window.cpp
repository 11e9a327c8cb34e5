/*
 * Shows the file error window over its model. The constructor puts the model's caption, bold
 * centred text and O.K. button into the dialog, and run loads the model and stays modal until the
 * model reports itself unloaded.
 */
#include "win/error_window.h"

// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <string>

#include "platform/windows/system_names.h"

namespace vantile::win {

using Model = notes::ErrorWindowModel;

ErrorWindow::ErrorWindow(Model& model, HWND owner, HINSTANCE instance)
    : DesignedDialog(kClassName, Model::kWindowRect, Model::kBackgroundRgb, owner, instance),
      model_(model) {
    set_caption(std::string(model.caption()));
    // SS_NOPREFIX keeps an ampersand in the text as it is instead of underlining the next letter.
    HWND label =
        add_control(WC_STATICW, SS_CENTER | SS_NOPREFIX, kLabelId, Model::kLabelRect, true);
    SetWindowTextW(label, platform::windows::wide_name(model.text()).c_str());
    ok_ = add_control(WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, Model::kOkRect);
    SetWindowTextW(ok_, platform::windows::wide_name(model.ok_text()).c_str());
}

void ErrorWindow::run() {
    model_.load();
    run_modal(ok_, [this] { return model_.unloaded(); });
}

void ErrorWindow::on_command(int id, int code) {
    // Any other command is ignored; the modal loop ends only when the model reports unloaded.
    if (id == IDOK && code == BN_CLICKED) model_.click_ok();
}

}  // namespace vantile::win
