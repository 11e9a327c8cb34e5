#pragma once

#include "notes/file_dialog_model.h"
#include "shared/rect.h"

namespace vantile::notes {

// The save dialog (Form8): the file name typed in Text1 goes into the directory shown by Label1
// (the directory of the file last clicked) or, before any file is clicked, into the directory the
// lists show, and `salva` writes the notes there.
class SaveDialogModel : public FileDialogModel {
  public:
    // Place and inner size (twips) and background of the window and of its controls.
    static constexpr shared::Rect kWindowRect{1665, 1500, 5700, 4260};
    static constexpr int kBackgroundRgb = 0xFFC0C0;
    static constexpr shared::Rect kText1Rect{240, 240, 2535, 315};
    static constexpr shared::Rect kLabel1Rect{240, 600, 2535, 255};
    static constexpr shared::Rect kDir1Rect{240, 840, 2535, 2280};
    static constexpr shared::Rect kDrive1Rect{3000, 240, 2415, 315};
    static constexpr shared::Rect kFile1Rect{3000, 840, 2415, 2205};
    static constexpr shared::Rect kSalvaRect{600, 3600, 1575, 375};
    static constexpr shared::Rect kAnnullaRect{3360, 3600, 1575, 375};
    static constexpr FileDialogPlaces kPlaces{kWindowRect, kBackgroundRgb, kDrive1Rect, kDir1Rect,
                                              kFile1Rect,  kLabel1Rect,    kAnnullaRect};

    SaveDialogModel(const shared::ProgramState& program, NotesModel& notes, NoteFiles& files,
                    platform::Sound& sound, NotesWindows& windows);

    // Texts of the current language, lists at the program's current directory.
    void load();

    const FileDialogPlaces& places() const override { return kPlaces; }

    const std::string& salva_text() const { return salva_; }
    const std::string& text1() const { return text1_; }

    // The user typed in Text1.
    void change_text1(std::string text) { text1_ = std::move(text); }
    void click_file1(int row) override;
    // Writes the notes text and one line break to the file named by the folder and Text1
    // (save_folder, save_path), offering first a backup that a cut-off save of the file left
    // (offer_leftover_backup) and asking when the file exists, then unloads the dialog. A
    // previous file is replaced so that it stays the same file and a failure leaves it as it was
    // (careful_save); a Text1 that names no file, a file the user may not write, a file written
    // in place of which no backup can be kept, or any failure shows the file error window, and
    // the dialog stays open.
    void click_salva();

  private:
    void main_command() override { click_salva(); }
    YesNoQuestion overwrite_question() const;

    std::string salva_;
    std::string text1_;
};

}  // namespace vantile::notes
