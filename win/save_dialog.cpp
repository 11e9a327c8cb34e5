/*
 * Builds the save dialog on the shared file-dialog window, adding an edit box for the name and a
 * push button. A refresh copies the model's caption and name into them. Each edit change goes back
 * to the model at once, and a click is forwarded to the model.
 */
#include "win/save_dialog.h"

// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <string>

#include "platform/windows/system_names.h"
#include "win/edit_text.h"

namespace vantile::win {
namespace {

using Model = notes::SaveDialogModel;

}  // namespace

SaveDialog::SaveDialog(Model& model, HWND owner, HINSTANCE instance)
    : FileDialogWindow(model, kClassName, owner, instance), model_(model) {
    text1_ =
        add_control(WC_EDITW, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, kText1Id, Model::kText1Rect);
    salva_ = add_control(WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, kSalvaId, Model::kSalvaRect, true);
    // Both buttons are bold.
    SendMessageW(GetDlgItem(handle(), kAnnulla), WM_SETFONT, SendMessageW(salva_, WM_GETFONT, 0, 0),
                 FALSE);
    refresh();
}

void SaveDialog::refresh() {
    FileDialogWindow::refresh();
    // SetWindowTextW on the edit box sends EN_CHANGE; this flag keeps on_command from passing that
    // notification back to the model as if the user had typed.
    refreshing_ = true;
    SetWindowTextW(salva_, platform::windows::wide_name(model_.salva_text()).c_str());
    const std::wstring name = platform::windows::wide_name(model_.text1());
    // The text is rewritten only when it differs, so a refresh that follows each keystroke leaves
    // the text being typed alone.
    if (window_text(text1_) != name) SetWindowTextW(text1_, name.c_str());
    refreshing_ = false;
}

void SaveDialog::on_command(int id, int code) {
    // Notifications raised while refresh writes the controls are dropped.
    if (refreshing_) return;
    if (id == kText1Id && code == EN_CHANGE) {
        model_.change_text1(model_text(window_text(text1_)));
    } else if (id == kSalvaId && code == BN_CLICKED) {
        forward([this] { model_.click_salva(); });
    } else {
        FileDialogWindow::on_command(id, code);
    }
}

}  // namespace vantile::win
