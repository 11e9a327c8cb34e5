/*
 * Holds what the open and save dialogs share. It picks the cancel text by language, drives
 * DialogLists from the drive and directory handlers, and reports refused changes through
 * NotesWindows. Subclasses supply places, click_file1 and main_command.
 */
#include "notes/file_dialog_model.h"

#include "i18n/notes_texts.h"
#include "shared/key_sound.h"

namespace vantile::notes {

FileDialogModel::FileDialogModel(const shared::ProgramState& program, NotesModel& notes,
                                 NoteFiles& files, platform::Sound& sound, NotesWindows& windows)
    : program_(program),
      notes_(notes),
      files_(files),
      sound_(sound),
      windows_(windows),
      annulla_(i18n::kBuiltInAnnulla),
      lists_(files) {
    // An unknown language code keeps the built-in cancel text.
    if (const auto language = i18n::language_of(program.lingua)) {
        annulla_ = i18n::kAnnulla.in(*language);
    }
}

void FileDialogModel::load_lists() {
    lists_.load(files_.current_directory());
}

void FileDialogModel::change_drive1(int row) {
    if (lists_.change_drive(row)) return;
    if (const auto language = i18n::language_of(program_.lingua)) {
        windows_.show_message(std::string(i18n::kDriveMessage.in(*language)));
    }
}

void FileDialogModel::change_dir1(int row) {
    if (lists_.change_directory(row)) return;
    // A failure can only come from a row inside the list, because change_directory returns true
    // for any other row. The rows are unchanged after a failure, so this row still names the
    // folder that was refused.
    const auto language = i18n::language_of(program_.lingua).value_or(i18n::Language::italian);
    const std::string& folder = lists_.directory_rows()[static_cast<std::size_t>(row)].path;
    windows_.show_message(std::string(i18n::kFolderMessage.in(language)) + "\r\n" + folder);
}

void FileDialogModel::click_annulla() {
    key_sound();
    unloaded_ = true;
}

void FileDialogModel::dblclick_file1(int row) {
    // The click first picks the file, so the main command acts on the double-clicked row.
    click_file1(row);
    main_command();
}

void FileDialogModel::report_file_error() {
    // The busy cursor is cleared first, so the error window does not show with it.
    windows_.set_busy_cursor(false);
    windows_.show_error_window();
}

void FileDialogModel::key_sound() {
    shared::suono_tasto(program_, sound_);
}

std::string FileDialogModel::file_name(int row) const {
    const auto& names = lists_.file_names();
    if (row < 0 || row >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(row)];
}

}  // namespace vantile::notes
