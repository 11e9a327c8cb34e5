#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "notes/file_dialog_model.h"
#include "win/designed_dialog.h"

namespace vantile::win {

// What the open and save dialog views share: the drive, directory and file lists, Label1 and the
// cancel button at their design places. A drive chosen in Drive1, a directory opened in Dir1
// (double-click or Enter), a click and a double-click (or Enter) on a file of File1 and the
// cancel button go to the model's handlers; the view then re-reads the model, changes only what
// changed, and closes once the model has unloaded the dialog.
class FileDialogWindow : public DesignedDialog {
  public:
    // The command ids of the shared controls; each dialog numbers its own from kFirstOwnId.
    enum ControlIdentifier : int { kDrive1 = 10, kDir1, kFile1, kLabel1, kAnnulla, kFirstOwnId };

    // Shows the dialog modally until the model unloads it or the user closes it.
    void run();

  protected:
    FileDialogWindow(notes::FileDialogModel& model, const wchar_t* class_name, HWND owner,
                     HINSTANCE instance);

    // Runs a handler of the model, then re-reads it.
    void forward(const std::function<void()>& handler);
    virtual void refresh();
    // The control that has the keyboard focus when the dialog shows.
    virtual HWND first_focus() const { return file1_; }
    void on_command(int id, int code) override;

    // True while the view puts the model's texts into its controls.
    bool refreshing_ = false;

  private:
    void refresh_lists();

    notes::FileDialogModel& model_;
    HWND drive1_;
    HWND dir1_;
    HWND file1_;
    HWND label1_;
    HWND annulla_;
    std::vector<std::wstring> shown_drives_;
    std::vector<std::wstring> shown_directories_;
    std::vector<std::wstring> shown_files_;
};

}  // namespace vantile::win
