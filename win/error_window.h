#pragma once

#include "notes/error_window_model.h"
#include "win/designed_dialog.h"

namespace vantile::win {

// The file error window (Form10), a view over its model: the red window with its bold centred
// text and O.K., which Enter presses.
class ErrorWindow : public DesignedDialog {
  public:
    static constexpr const wchar_t* kClassName = L"Form10";
    static constexpr int kLabelId = 2;

    ErrorWindow(notes::ErrorWindowModel& model, HWND owner, HINSTANCE instance);

    // Loads the window (its sound plays to the end first), then shows it modally until O.K.
    void run();

  private:
    void on_command(int id, int code) override;

    notes::ErrorWindowModel& model_;
    HWND ok_ = nullptr;
};

}  // namespace vantile::win
