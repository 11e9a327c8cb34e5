#pragma once

#include "notes/open_dialog_model.h"
#include "win/file_dialog_window.h"

namespace vantile::win {

// The open dialog (Form7), a view over the open dialog model (loaded by the caller).
class OpenDialog : public FileDialogWindow {
  public:
    static constexpr const wchar_t* kClassName = L"Form7";
    static constexpr int kCaricaId = kFirstOwnId;

    OpenDialog(notes::OpenDialogModel& model, HWND owner, HINSTANCE instance);

  private:
    void refresh() override;
    void on_command(int id, int code) override;

    notes::OpenDialogModel& model_;
    HWND carica_;
};

}  // namespace vantile::win
