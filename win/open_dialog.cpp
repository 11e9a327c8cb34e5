/*
 * Builds the open dialog on the shared file-dialog window, adding one push button. Each refresh
 * takes the button's caption from the model, and a click on it is passed to the model through
 * forward.
 */
#include "win/open_dialog.h"

// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include "platform/windows/system_names.h"

namespace vantile::win {
namespace {

using Model = notes::OpenDialogModel;

}  // namespace

OpenDialog::OpenDialog(Model& model, HWND owner, HINSTANCE instance)
    : FileDialogWindow(model, kClassName, owner, instance), model_(model) {
    carica_ = add_control(WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, kCaricaId, Model::kCaricaRect);
    refresh();
}

void OpenDialog::refresh() {
    FileDialogWindow::refresh();
    SetWindowTextW(carica_, platform::windows::wide_name(model_.carica_text()).c_str());
}

void OpenDialog::on_command(int id, int code) {
    // Only a click on this button is handled here; every other command goes to the base dialog.
    if (id == kCaricaId && code == BN_CLICKED) {
        forward([this] { model_.click_carica(); });
        return;
    }
    FileDialogWindow::on_command(id, code);
}

}  // namespace vantile::win
