#pragma once

#include <string>

#include "notes/dialog_lists.h"
#include "notes/notes_model.h"
#include "notes/notes_windows.h"
#include "platform/note_files.h"
#include "platform/ports.h"
#include "shared/program_state.h"
#include "shared/rect.h"

namespace vantile::notes {

// A file dialog's place and inner size (twips) and background, and the places of the controls
// that both file dialogs have: the one list of them that both views of a dialog read.
struct FileDialogPlaces {
    shared::Rect window;
    int background_rgb;
    shared::Rect drive1, dir1, file1, label1, annulla;
};

// What the open and the save dialog share: their drive, directory and file lists, the cancel
// button, and the way they end (the view closes the dialog once `unloaded` is true).
class FileDialogModel {
  public:
    FileDialogModel(const shared::ProgramState& program, NotesModel& notes, NoteFiles& files,
                    platform::Sound& sound, NotesWindows& windows);
    virtual ~FileDialogModel() = default;

    virtual const FileDialogPlaces& places() const = 0;

    const shared::ProgramState& program() const { return program_; }
    const std::string& caption() const { return caption_; }
    const std::string& annulla_text() const { return annulla_; }
    const std::string& label1() const { return label1_; }
    const DialogLists& lists() const { return lists_; }
    bool unloaded() const { return unloaded_; }

    // Drive change: a drive that cannot be read gives the drive message of the current language
    // (none for another code) and the directory list keeps its directory.
    void change_drive1(int row);
    // Directory change: the file list follows the directory list. A directory that cannot be
    // opened says so in a message of the current language (Italian for another code), naming it,
    // and the lists stay as they are.
    void change_dir1(int row);
    void click_annulla();
    // A click on a file of the file list, and the double-click that also runs the dialog's main
    // command (carica or salva).
    virtual void click_file1(int row) = 0;
    void dblclick_file1(int row);

  protected:
    // Sets the lists at the program's current directory.
    void load_lists();
    virtual void main_command() = 0;
    // Shows the file error window with the default mouse cursor.
    void report_file_error();
    void key_sound();
    // The name of a file list row; empty for a row that is not there.
    std::string file_name(int row) const;

    const shared::ProgramState& program_;
    NotesModel& notes_;
    NoteFiles& files_;
    platform::Sound& sound_;
    NotesWindows& windows_;
    std::string caption_;
    std::string annulla_;
    std::string label1_;
    DialogLists lists_;
    bool unloaded_ = false;
};

}  // namespace vantile::notes
