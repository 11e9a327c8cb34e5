#pragma once

#include "notes/save_dialog_model.h"
#include "win/file_dialog_window.h"

namespace vantile::win {

// The save dialog (Form8), a view over the save dialog model (loaded by the caller). What the
// user types in Text1 goes to the model as it is typed.
class SaveDialog : public FileDialogWindow {
  public:
    static constexpr const wchar_t* kClassName = L"Form8";
    enum OwnControl : int { kText1Id = kFirstOwnId, kSalvaId };

    SaveDialog(notes::SaveDialogModel& model, HWND owner, HINSTANCE instance);

  private:
    void refresh() override;
    HWND first_focus() const override { return text1_; }
    void on_command(int id, int code) override;

    notes::SaveDialogModel& model_;
    HWND text1_;
    HWND salva_;
};

}  // namespace vantile::win
