/*
 * Builds the controls shared by the open and save dialogs and keeps them in step with the model.
 * Each user action goes through forward, which runs the model's handler, and then refresh re-reads
 * the caption, texts and three lists. show_rows refills a list only when its texts differ from the
 * copy kept in the shown_ vectors. refreshing_ makes on_command ignore notifications that arrive
 * while the view itself is changing the controls.
 */
#include "win/file_dialog_window.h"

// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include "core/twips.h"
#include "platform/windows/system_names.h"
#include "win/control_windows.h"

namespace vantile::win {
namespace {

using platform::windows::wide_name;

// The rows a dropped-down drive list shows at once; the closed list keeps its design height.
constexpr int kDroppedRows = 8;

constexpr DWORD kListStyle =
    WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

template <class Row, class TextOf>
std::vector<std::wstring> texts_of(const std::vector<Row>& rows, TextOf text_of) {
    // Each row becomes its text through text_of and then UTF-16, in the same order, so a row index
    // means the same in the model and in the list.
    std::vector<std::wstring> texts;
    texts.reserve(rows.size());
    for (const Row& row : rows) texts.push_back(wide_name(text_of(row)));
    return texts;
}

// Puts `texts` into a list box or combo box when they differ from what it shows, and chooses
// `row` (none for -1).
void show_rows(HWND list, bool combo, std::vector<std::wstring> texts, int row,
               std::vector<std::wstring>& shown) {
    const UINT reset = combo ? CB_RESETCONTENT : LB_RESETCONTENT;
    const UINT add = combo ? CB_ADDSTRING : LB_ADDSTRING;
    const UINT select = combo ? CB_SETCURSEL : LB_SETCURSEL;
    if (texts != shown) {
        // Redraw is off while the list is emptied and refilled, so it paints once after the last
        // row rather than after each.
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list, reset, 0, 0);
        for (const std::wstring& text : texts) {
            SendMessageW(list, add, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
        shown = std::move(texts);
    }
    // The selection is set even when the rows are unchanged, so a row the model moved still shows;
    // -1 clears it.
    SendMessageW(list, select, static_cast<WPARAM>(row), 0);
}

int chosen_row(HWND list, bool combo) {
    // CB_ERR and LB_ERR are -1, so with nothing chosen -1 goes on to the model's handler.
    return static_cast<int>(SendMessageW(list, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

}  // namespace

FileDialogWindow::FileDialogWindow(notes::FileDialogModel& model, const wchar_t* class_name,
                                   HWND owner, HINSTANCE instance)
    : DesignedDialog(class_name, model.places().window, model.places().background_rgb, owner,
                     instance),
      model_(model) {
    const notes::FileDialogPlaces& places = model.places();
    drive1_ = add_control(WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kDrive1,
                          places.drive1);
    // The list's window reaches down over its dropped-down rows; its closed part keeps the
    // design height.
    RECT closed{};
    GetWindowRect(drive1_, &closed);
    const int height = core::twips_to_pixels(places.drive1.height, dpi());
    // Example: a design height of 20 pixels gives a window 180 pixels high, the closed part plus
    // eight rows of that height; fit_closed_height then gets the design height for the closed
    // part.
    SetWindowPos(drive1_, nullptr, 0, 0, closed.right - closed.left, height * (kDroppedRows + 1),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    fit_closed_height(drive1_, height);
    dir1_ = add_control(WC_LISTBOXW, kListStyle, kDir1, places.dir1);
    file1_ = add_control(WC_LISTBOXW, kListStyle, kFile1, places.file1);
    label1_ = add_control(WC_STATICW, SS_LEFT | SS_NOPREFIX, kLabel1, places.label1);
    annulla_ = add_control(WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, kAnnulla, places.annulla);
}

void FileDialogWindow::run() {
    // first_focus is virtual and is called here, after construction, so a derived dialog's
    // override takes effect.
    run_modal(first_focus(), [this] { return model_.unloaded(); });
}

void FileDialogWindow::forward(const std::function<void()>& handler) {
    handler();
    refresh();
}

void FileDialogWindow::refresh() {
    // Setting texts and list rows below can send WM_COMMAND notifications back; while this is
    // true, on_command drops them.
    refreshing_ = true;
    set_caption(model_.caption());
    SetWindowTextW(annulla_, wide_name(model_.annulla_text()).c_str());
    SetWindowTextW(label1_, wide_name(model_.label1()).c_str());
    refresh_lists();
    refreshing_ = false;
}

void FileDialogWindow::refresh_lists() {
    const notes::DialogLists& lists = model_.lists();
    show_rows(drive1_, true, texts_of(lists.drives(), notes::drive_text), lists.drive_row(),
              shown_drives_);
    show_rows(dir1_, false, texts_of(lists.directory_rows(), notes::directory_text),
              lists.directory_row(), shown_directories_);
    // The file list keeps the row the user chose while its names stay the same.
    std::vector<std::wstring> files =
        texts_of(lists.file_names(), [](const std::string& name) { return name; });
    // Only changed file names refill File1, with no row chosen; otherwise the user's selection is
    // left alone.
    if (files != shown_files_) show_rows(file1_, false, std::move(files), -1, shown_files_);
}

void FileDialogWindow::on_command(int id, int code) {
    if (refreshing_) return;
    switch (id) {
        case kDrive1:
            // Only a row the user has settled on changes the drive, not each selection change on
            // the way.
            if (code == CBN_SELENDOK) {
                const int row = chosen_row(drive1_, true);
                forward([this, row] { model_.change_drive1(row); });
            }
            break;
        case kDir1:
            // A single click only moves the selection; a directory opens on a double-click, or on
            // Enter through IDOK below.
            if (code == LBN_DBLCLK) {
                const int row = chosen_row(dir1_, false);
                forward([this, row] { model_.change_dir1(row); });
            }
            break;
        case kFile1:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
                const int row = chosen_row(file1_, false);
                // A click selects a file in the model; a double-click opens it.
                if (code == LBN_SELCHANGE) {
                    forward([this, row] { model_.click_file1(row); });
                } else {
                    forward([this, row] { model_.dblclick_file1(row); });
                }
            }
            break;
        case kAnnulla:
            if (code == BN_CLICKED) forward([this] { model_.click_annulla(); });
            break;
        case IDOK: {
            // Enter on a list opens its row, as a double-click does.
            HWND focus = GetFocus();
            // On any other control, Drive1 or the cancel button included, Enter does nothing here.
            if (focus == dir1_) on_command(kDir1, LBN_DBLCLK);
            if (focus == file1_) on_command(kFile1, LBN_DBLCLK);
            break;
        }
        default:
            break;
    }
}

}  // namespace vantile::win
