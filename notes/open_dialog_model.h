#pragma once

#include "notes/file_dialog_model.h"
#include "shared/rect.h"

namespace vantile::notes {

// The open dialog (Form7): Label1 shows the full path of the file last clicked in the file list,
// and `carica` adds that file's data fields, one line each, to the end of the notes.
class OpenDialogModel : public FileDialogModel {
  public:
    // Place and inner size (twips) and background of the window and of its controls.
    static constexpr shared::Rect kWindowRect{1710, 1440, 5700, 4350};
    static constexpr int kBackgroundRgb = 0xC0FFFF;
    static constexpr shared::Rect kDrive1Rect{240, 240, 2535, 315};
    static constexpr shared::Rect kDir1Rect{240, 840, 2535, 2055};
    static constexpr shared::Rect kFile1Rect{2880, 240, 2415, 2595};
    static constexpr shared::Rect kLabel1Rect{240, 3120, 4695, 375};
    static constexpr shared::Rect kCaricaRect{720, 3480, 1455, 495};
    static constexpr shared::Rect kAnnullaRect{3480, 3480, 1455, 495};
    static constexpr FileDialogPlaces kPlaces{kWindowRect, kBackgroundRgb, kDrive1Rect, kDir1Rect,
                                              kFile1Rect,  kLabel1Rect,    kAnnullaRect};

    OpenDialogModel(const shared::ProgramState& program, NotesModel& notes, NoteFiles& files,
                    platform::Sound& sound, NotesWindows& windows);

    // Texts of the current language, lists at the program's current directory.
    void load();

    const FileDialogPlaces& places() const override { return kPlaces; }

    const std::string& carica_text() const { return carica_; }

    void click_file1(int row) override;
    // Offers a backup that a cut-off save of the file left (offer_leftover_backup), then reads
    // the file named by Label1 and adds its fields to the notes (append_loaded: the busy
    // cursor stays until the notes window shows them), then unloads the dialog. Any failure shows
    // the file error window, and the dialog stays open with the notes as they were.
    void click_carica();

  private:
    void main_command() override { click_carica(); }

    std::string carica_;
};

}  // namespace vantile::notes
