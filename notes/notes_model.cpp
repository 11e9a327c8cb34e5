/*
 * Models the notes window: its place and text-area size, the text with its selection, and the menu
 * actions. Changes the model makes itself are queued as NoteEdit records for the view to take and
 * mirror. Typing reported by the view through change_note is not queued. Saving and opening go
 * through the dialogs via NotesWindows, with the main window's topmost setting lifted while they
 * are open.
 */
#include "notes/notes_model.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "i18n/notes_texts.h"

namespace vantile::notes {

namespace {

constexpr int kTopBesideMain = 2295;
constexpr int kLeftBesideMain = 4695;

constexpr std::string_view kMainWindow = "Form28";

}  // namespace

NotesModel::NotesModel(shared::ProgramState& program, platform::Clipboard& clipboard,
                       platform::WindowPlacement& placement, NotesWindows& windows)
    : program_(program), clipboard_(clipboard), placement_(placement), windows_(windows) {}

void NotesModel::show_beside(int main_left, int main_top) {
    // With the main window at left 1000, top 500, the notes show at left 5695, top 2795.
    window_.left = main_left + kLeftBesideMain;
    window_.top = main_top + kTopBesideMain;
    visible_ = true;
}

void NotesModel::hide() {
    visible_ = false;
}

void NotesModel::activate() {
    placement_.place(kCaption, program_.primo_piano);
}

void NotesModel::resize(int outer_width, int outer_height) {
    // The designed outer size 5025 by 3465 gives the text area 4920 by 2790; a window smaller than
    // the frame gives 0 rather than a negative size.
    note_ = {0, 0, std::max(0, outer_width - kFrameWidth),
             std::max(0, outer_height - kFrameAndMenuHeight)};
}

void NotesModel::change_note(std::string text, Selection selection) {
    // A change of selection alone does not mark the notes unsaved.
    if (text != text_) unsaved_ = true;
    text_ = std::move(text);
    // The selection is clamped into the new text: in a 5-byte text, {7, 3} becomes {5, 0} and {2,
    // 9} becomes {2, 3}.
    selection.start = std::min(selection.start, text_.size());
    selection.length = std::min(selection.length, text_.size() - selection.start);
    selection_ = selection;
}

void NotesModel::append_text(std::string text) {
    if (text.empty()) return;
    text_.append(text);
    // The edit inserts at the old end, replacing nothing, so the view can append the same text.
    edits_.push_back({text_.size() - text.size(), 0, std::move(text)});
    unsaved_ = true;
}

void NotesModel::append_loaded(std::string text) {
    append_text(std::move(text));
    selection_ = {text_.size(), 0};
    // The flag makes only the first text_shown after a load clear the busy cursor.
    busy_until_shown_ = true;
}

void NotesModel::text_shown() {
    if (!busy_until_shown_) return;
    busy_until_shown_ = false;
    windows_.set_busy_cursor(false);
}

void NotesModel::replace_selection(std::string_view replacement) {
    if (selection_.length != 0 || !replacement.empty()) unsaved_ = true;
    // The edit is recorded against the old selection before the text changes, so the view replays
    // it on the text it still shows.
    edits_.push_back({selection_.start, selection_.length, std::string(replacement)});
    text_.replace(selection_.start, selection_.length, replacement);
    selection_ = {selection_.start + replacement.size(), 0};
}

void NotesModel::run_dialog(void (NotesWindows::*show)()) {
    // A main window kept on top leaves the topmost band while the dialog is open, so that it does
    // not cover the dialog.
    if (program_.primo_piano) placement_.place(kMainWindow, false);
    (windows_.*show)();
    if (program_.primo_piano) placement_.place(kMainWindow, true);
}

void NotesModel::click_apri() {
    run_dialog(&NotesWindows::show_open_dialog);
}

void NotesModel::click_salva() {
    run_dialog(&NotesWindows::show_save_dialog);
}

void NotesModel::click_copia() {
    clipboard_.clear();
    clipboard_.set_text(text_.substr(selection_.start, selection_.length));
}

void NotesModel::click_taglia() {
    click_copia();
    // The cut copies first, so the clipboard holds the removed text.
    replace_selection("");
}

void NotesModel::click_incolla() {
    // With no text on the clipboard, the selection is replaced by nothing, which deletes it.
    replace_selection(clipboard_.text().value_or(""));
}

void NotesModel::paste_in_note() {
    if (const std::optional<std::string> text = clipboard_.text()) replace_selection(*text);
}

bool NotesModel::may_discard() {
    if (!unsaved()) return true;
    const auto language = i18n::language_of(program_.lingua).value_or(i18n::Language::italian);
    const DiscardQuestion question{
        .text = std::string(i18n::kDiscardQuestion.in(language)),
        .save = std::string(i18n::kDiscardSave.in(language)),
        .discard = std::string(i18n::kDiscardDiscard.in(language)),
        .back = std::string(i18n::kDiscardBack.in(language)),
    };
    switch (windows_.ask_before_discarding(question)) {
        case DiscardAnswer::save:
            click_salva();
            // The save answer lets the notes go only if the save dialog actually saved them.
            return !unsaved();
        case DiscardAnswer::discard:
            return true;
        case DiscardAnswer::back:
            break;
    }
    return false;
}

void NotesModel::unload() {
    // Removing the whole text is queued as an edit, so the view empties its text area too.
    if (!text_.empty()) edits_.push_back({0, text_.size(), ""});
    text_.clear();
    selection_ = {};
    unsaved_ = false;
    visible_ = false;
    program_.note_visibili = false;
}

void NotesModel::click_esci() {
    // The result is dropped; when the user goes back, the window simply stays.
    close();
}

bool NotesModel::close() {
    if (!may_discard()) return false;
    unload();
    return true;
}

}  // namespace vantile::notes
