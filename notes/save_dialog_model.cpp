/*
 * Runs the save dialog: load sets the captions for the program's language and fills the lists, a
 * click in the file list fills Text1 and Label1, and click_salva turns these into a path and
 * writes the notes there. In click_salva the order matters: the name is checked, a leftover backup
 * is offered and the overwrite question is asked before the busy cursor appears and anything is
 * written.
 */
#include "notes/save_dialog_model.h"

#include <exception>

#include "i18n/notes_texts.h"
#include "notes/careful_save.h"
#include "notes/fileesiste.h"
#include "notes/leftover_backups.h"
#include "notes/save_path.h"
#include "platform/file_conventions.h"

namespace vantile::notes {

SaveDialogModel::SaveDialogModel(const shared::ProgramState& program, NotesModel& notes,
                                 NoteFiles& files, platform::Sound& sound, NotesWindows& windows)
    : FileDialogModel(program, notes, files, sound, windows), salva_(i18n::kForm8BuiltInSalva) {
    caption_ = i18n::kForm8BuiltInCaption;
}

void SaveDialogModel::load() {
    // With an unknown language code the built-in texts the constructor set stay.
    if (const auto language = i18n::language_of(program_.lingua)) {
        caption_ = i18n::kForm8Caption.in(*language);
        salva_ = i18n::kForm8Salva.in(*language);
    }
    load_lists();
}

void SaveDialogModel::click_file1(int row) {
    const std::string name = file_name(row);
    if (name.empty()) return;
    // A click sets both the name and the folder, so the next save goes beside the clicked file.
    text1_ = name;
    label1_ = directory_label(files_.path_style(), lists_.directory());
}

YesNoQuestion SaveDialogModel::overwrite_question() const {
    // A language code other than the three asks in Italian, the language the windows are built in.
    const auto language = i18n::language_of(program_.lingua).value_or(i18n::Language::italian);
    return {
        .text = std::string(i18n::kOverwriteQuestion.in(language)),
        .yes = std::string(i18n::kYes.in(language)),
        .no = std::string(i18n::kNo.in(language)),
    };
}

void SaveDialogModel::click_salva() {
    key_sound();
    const PathStyle& style = files_.path_style();
    // An empty name, or one ending with a separator, stops here before any path is built.
    if (!names_a_file(style, text1_)) {
        report_file_error();
        return;
    }
    try {
        const std::string path =
            save_path(style, save_folder(style, label1_, lists_.directory(), text1_), text1_);
        offer_leftover_backup(files_, windows_, program_, path);
        // Answering no returns with the dialog still open, nothing written and the cursor not yet
        // busy.
        if (fileesiste(files_, path) && !windows_.ask_yes_no(overwrite_question())) return;
        windows_.set_busy_cursor(true);
        // The text and a final line break, with the line breaks of the system's text files.
        const std::string contents = platform::with_system_line_breaks(notes_.text() + '\n');
        careful_save(files_, path, contents);
        notes_.saved();
    } catch (const std::exception&) {
        report_file_error();
        return;
    }
    // Only a completed save gets here: the cursor goes back to the default one and the dialog
    // unloads.
    windows_.set_busy_cursor(false);
    unloaded_ = true;
}

}  // namespace vantile::notes
