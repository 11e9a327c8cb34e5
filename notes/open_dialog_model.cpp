#include "notes/open_dialog_model.h"

#include <exception>
#include <string>
#include <utility>

#include "i18n/notes_texts.h"
#include "notes/data_fields.h"
#include "notes/leftover_backups.h"
#include "notes/save_path.h"
#include "notes/text_decoding.h"

namespace vantile::notes {

OpenDialogModel::OpenDialogModel(const shared::ProgramState& program, NotesModel& notes,
                                 NoteFiles& files, platform::Sound& sound, NotesWindows& windows)
    : FileDialogModel(program, notes, files, sound, windows), carica_(i18n::kForm7BuiltInCarica) {
    caption_ = i18n::kForm7BuiltInCaption;
}

void OpenDialogModel::load() {
    if (const auto language = i18n::language_of(program_.lingua)) {
        caption_ = i18n::kForm7Caption.in(*language);
        carica_ = i18n::kForm7Carica.in(*language);
    }
    load_lists();
}

void OpenDialogModel::click_file1(int row) {
    const std::string name = file_name(row);
    if (name.empty()) return;
    label1_ = join_path(files_.path_style(), lists_.directory(), name);
}

void OpenDialogModel::click_carica() {
    key_sound();
    try {
        offer_leftover_backup(files_, windows_, program_, label1_);
    } catch (const std::exception&) {
        report_file_error();
        return;
    }
    windows_.set_busy_cursor(true);
    // Reading, decoding and splitting a large file take a while: they run beside the windows,
    // which stay drawn meanwhile. Only reading can fail: the dialog goes once the file is read,
    // and the whole file is then split and the notes grow once, so loading takes time in
    // proportion to the file's size. The busy cursor stays until the notes window shows the text.
    std::string bytes;
    try {
        windows_.run_beside_windows([&] { bytes = files_.read(label1_); });
    } catch (const std::exception&) {
        report_file_error();
        return;
    }
    unloaded_ = true;
    windows_.open_dialog_done();
    std::string lines;
    windows_.run_beside_windows([&] { lines = data_field_lines(decode_text(std::move(bytes))); });
    notes_.append_loaded(std::move(lines));
}

}  // namespace vantile::notes
