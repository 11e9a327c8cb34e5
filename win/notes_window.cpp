#include "win/notes_window.h"

// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/twips.h"
#include "notes/text_pieces.h"
#include "notes/text_positions.h"
#include "platform/windows/system_names.h"
#include "win/control_windows.h"
#include "win/edit_text.h"
#include "win/work_beside_windows.h"

namespace vantile::win {
namespace {

using notes::NotesModel;

// A sizeable frame with the system's buttons.
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Several lines, both scroll bars, no border; Enter starts a new line.
constexpr DWORD kNoteStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL |
                             ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN |
                             ES_NOHIDESEL;
// The edit control writes each line break as CR LF: two units.
constexpr std::size_t kLineBreakUnits = 2;

struct MenuEntry {
    int id;
    const wchar_t* text;
    void (NotesModel::*handler)();
};

// The menu's entries, Italian in every language. `esci` is hidden: a Win32 menu has no hidden
// entries, so it has none.
constexpr MenuEntry kMenuEntries[] = {
    {NotesWindow::kApri, L"&Apri", &NotesModel::click_apri},
    {NotesWindow::kSalva, L"&Salva", &NotesModel::click_salva},
    {NotesWindow::kCopia, L"&Copia", &NotesModel::click_copia},
    {NotesWindow::kTaglia, L"&Taglia", &NotesModel::click_taglia},
    {NotesWindow::kIncolla, L"&Incolla", &NotesModel::click_incolla},
};
constexpr const wchar_t* kMenuText = L"MENU";

HMENU build_menu_bar() {
    HMENU menu = CreatePopupMenu();
    for (const MenuEntry& entry : kMenuEntries) {
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.id), entry.text);
    }
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), kMenuText);
    return bar;
}

void select(HWND note, std::size_t start, std::size_t end) {
    SendMessageW(note, EM_SETSEL, start, static_cast<LPARAM>(end));
}

}  // namespace

NotesWindow::NotesWindow(NotesModel& model, HINSTANCE instance)
    : model_(model),
      note_background_(CreateSolidBrush(designed_colour(NotesModel::kNoteBackgroundRgb))) {
    register_window_class(instance, kClassName, view_window_procedure<NotesWindow>,
                          GetSysColorBrush(COLOR_BTNFACE),
                          LoadIconW(instance, MAKEINTRESOURCEW(1)));
    const std::wstring caption = platform::windows::wide_name(NotesModel::kCaption);
    CreateWindowExW(0, kClassName, caption.c_str(), kWindowStyle, 0, 0, 0, 0, nullptr,
                    build_menu_bar(), instance, this);
    dpi_ = static_cast<int>(GetDpiForWindow(window_));
    font_ = WindowFont(dpi_, false);
    note_ =
        CreateWindowExW(0, WC_EDITW, L"", kNoteStyle, 0, 0, 0, 0, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kNoteId)), instance, nullptr);
    SendMessageW(note_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // As much text as the control can hold, not the 30,000 characters it takes by default.
    SendMessageW(note_, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(note_, note_procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

// The text area's paste (Ctrl+V, Shift+Insert, its context menu) goes through the model, whose
// text the view then puts in as it puts the menu's incolla: a large one by pieces.
LRESULT CALLBACK NotesWindow::note_procedure(HWND note, UINT message, WPARAM w, LPARAM l,
                                             UINT_PTR /*id*/, DWORD_PTR self) {
    if (message != WM_PASTE) return DefSubclassProc(note, message, w, l);
    auto* view = reinterpret_cast<NotesWindow*>(self);
    view->forward([view] { view->model_.paste_in_note(); });
    return 0;
}

NotesWindow::~NotesWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
    DeleteObject(note_background_);
}

int NotesWindow::pixels(int twips) const {
    return core::twips_to_pixels(twips, dpi_);
}

void NotesWindow::follow_note_entry(HWND main_window) {
    const bool wanted = model_.program().note_visibili;
    if (wanted && !model_.visible()) {
        RECT main{};
        GetWindowRect(main_window, &main);
        const int main_dpi = static_cast<int>(GetDpiForWindow(main_window));
        model_.show_beside(core::pixels_to_twips(main.left, main_dpi),
                           core::pixels_to_twips(main.top, main_dpi));
        const shared::Rect& rect = model_.window_rect();
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE;
        RECT outer{0, 0, pixels(rect.width), pixels(rect.height)};
        if (!shown_before_) {
            // The design's inner size holds the menu bar, as a window with a menu bar inside its
            // frame has it: the frame alone comes around it.
            AdjustWindowRectExForDpi(&outer, kWindowStyle, FALSE, 0, static_cast<UINT>(dpi_));
            flags &= ~static_cast<UINT>(SWP_NOSIZE);
            shown_before_ = true;
        }
        SetWindowPos(window_, nullptr, pixels(rect.left), pixels(rect.top),
                     outer.right - outer.left, outer.bottom - outer.top, flags);
        // The converter window stays the active one.
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        SetForegroundWindow(main_window);
    } else if (!wanted && model_.visible()) {
        model_.hide();
        ShowWindow(window_, SW_HIDE);
    }
}

bool NotesWindow::may_discard() {
    bool may = false;
    forward([this, &may] { may = model_.may_discard(); });
    return may;
}

void NotesWindow::close() {
    bool closed = false;
    forward([this, &closed] { closed = model_.close(); });
    // The discarded text cannot come back through undo either.
    if (closed) SendMessageW(note_, EM_EMPTYUNDOBUFFER, 0, 0);
}

void NotesWindow::forward(const std::function<void()>& handler) {
    send_text();
    handler();
    apply_edits();
    model_.text_shown();
    if (!model_.visible() && IsWindowVisible(window_)) ShowWindow(window_, SW_HIDE);
}

void NotesWindow::send_text() {
    const std::wstring shown = window_text(note_);
    const std::wstring_view view(shown);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(note_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::size_t from = notes::utf8_offset(view, start, kLineBreakUnits);
    const std::size_t to = notes::utf8_offset(view, end, kLineBreakUnits);
    model_.change_note(changed_ ? model_text(shown) : model_.text(), {from, to - from});
    changed_ = false;
}

void NotesWindow::apply_edits() {
    const std::vector<notes::NoteEdit> edits = model_.take_edits();
    if (edits.empty()) return;
    applying_ = true;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // The last edit ends where the model's text ends: an addition at the end goes there
        // without looking for its place in the text.
        const notes::NoteEdit& edit = edits[i];
        const bool at_end = i + 1 == edits.size() && edit.length == 0 &&
                            edit.start + edit.text.size() == model_.text().size();
        if (at_end) {
            const auto length = static_cast<std::size_t>(GetWindowTextLengthW(note_));
            select(note_, length, length);
        } else {
            const std::wstring shown = window_text(note_);
            const std::wstring_view view(shown);
            select(note_, notes::utf16_position(view, edit.start, kLineBreakUnits),
                   notes::utf16_position(view, edit.start + edit.length, kLineBreakUnits));
        }
        replace_selection(edit.text);
    }
    // The caret and selection as the model left them.
    const std::string_view text = model_.text();
    const notes::Selection& selection = model_.selection();
    const std::size_t start = notes::utf16_length(text.substr(0, selection.start), kLineBreakUnits);
    select(note_, start,
           start + notes::utf16_length(text.substr(selection.start, selection.length),
                                       kLineBreakUnits));
    SendMessageW(note_, EM_SCROLLCARET, 0, 0);
    changed_ = false;
    applying_ = false;
}

void NotesWindow::replace_selection(std::string_view text) {
    if (text.size() <= notes::kPieceBytes) {
        SendMessageW(note_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(edit_text(text).c_str()));
        return;
    }
    // Put in whole, a text of many megabytes kept the windows undrawn for seconds. It goes in by
    // pieces, the windows drawn and other programs answered after each while the user's input
    // waits, with the busy cursor; so large an insertion is not kept for undo.
    const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = notes::piece_end(text, start);
        SendMessageW(note_, EM_REPLACESEL, FALSE,
                     reinterpret_cast<LPARAM>(edit_text(text.substr(start, end - start)).c_str()));
        start = end;
        draw_windows();
    }
    SendMessageW(note_, EM_EMPTYUNDOBUFFER, 0, 0);
    SetCursor(before);
}

void NotesWindow::fit_note(int client_width, int client_height) {
    model_.resize_inside(core::pixels_to_twips(client_width, dpi_),
                         core::pixels_to_twips(client_height, dpi_));
    const shared::Rect& rect = model_.note_rect();
    MoveWindow(note_, pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height),
               TRUE);
}

LRESULT NotesWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(w) == kNoteId) {
                if (HIWORD(w) == EN_CHANGE && !applying_) changed_ = true;
                return 0;
            }
            for (const MenuEntry& entry : kMenuEntries) {
                if (entry.id == LOWORD(w)) forward([this, &entry] { (model_.*entry.handler)(); });
            }
            return 0;
        case WM_SIZE:
            if (w != SIZE_MINIMIZED) fit_note(LOWORD(l), HIWORD(l));
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(w) != WA_INACTIVE) {
                model_.activate();
                SetFocus(note_);
            }
            return 0;
        case WM_CTLCOLOREDIT:
            if (reinterpret_cast<HWND>(l) != note_) break;
            SetBkColor(reinterpret_cast<HDC>(w), designed_colour(NotesModel::kNoteBackgroundRgb));
            return reinterpret_cast<LRESULT>(note_background_);
        case WM_DPICHANGED: {
            dpi_ = HIWORD(w);
            font_ = WindowFont(dpi_, false);
            SendMessageW(note_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
            const auto& suggested = *reinterpret_cast<const RECT*>(l);
            SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                         suggested.right - suggested.left, suggested.bottom - suggested.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE:
            close();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, w, l);
}

}  // namespace vantile::win
