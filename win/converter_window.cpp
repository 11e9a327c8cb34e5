/*
 * Shows the converter model as a native Win32 window. The constructor builds a menu bar from the
 * design's menu entries and one child window for every other entry of the design. refresh then
 * copies the model's texts, places, visibility, states and unit rows into them, touching only what
 * differs from the record kept in shown_. Each event goes through forward, which runs it on the
 * model; after_event then refreshes this window and the keyboard-help and about windows, shows any
 * pending message, and closes when the model asks and the notes allow it. A DPI change rebuilds
 * the fonts and forgets the record, so that everything is placed again.
 */
#include "win/converter_window.h"

#include <commctrl.h>

#include <utility>

#include "core/twips.h"
#include "platform/windows/system_names.h"
#include "win/control_windows.h"

namespace vantile::win {
namespace {

using core::ControlId;
using core::ControlKind;
using platform::windows::wide_name;

// Command ids follow the design index from kFirstCommandId, so each menu entry and control has its
// own WM_COMMAND id; e.g. index 3 gives kFirstCommandId + 3.
int command_id(ControlId id) {
    return ConverterWindow::kFirstCommandId + static_cast<int>(core::index_of(id));
}

// The rows a dropped-down unit list shows at once; the closed list keeps its design height.
constexpr int kDroppedRows = 12;

bool is_menu(const core::ControlDesign& design) {
    return design.kind == ControlKind::menu || design.kind == ControlKind::menu_entry;
}

// A text's size in a control's font: what a label that sizes itself to its text takes.
SIZE text_size(HWND control, HFONT font, const std::wstring& text) {
    SIZE size{};
    // The text is measured in the control's own device context with the given font selected; the
    // previous font goes back before the context is released.
    HDC context = GetDC(control);
    const HGDIOBJ previous = SelectObject(context, font);
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return size;
}

bool same_rect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A fixed frame with the close button only: the design gives the window no other.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

}  // namespace

ConverterWindow::ConverterWindow(core::ConverterModel& model, HINSTANCE instance)
    : model_(model), instance_(instance) {
    // The brush must exist before the class is registered, because the class paints its background
    // with it; the destructor deletes it.
    background_ = CreateSolidBrush(designed_colour(core::kForm28BackgroundRgb));
    register_window_class(instance_, kClassName, view_window_procedure<ConverterWindow>,
                          background_, LoadIconW(instance_, MAKEINTRESOURCEW(1)));
    // The window is placed at the system DPI with zero size: its own DPI is known only once it
    // exists, and apply_window_height gives it its size during refresh.
    const int system_dpi = static_cast<int>(GetDpiForSystem());
    window_ =
        CreateWindowExW(0, kClassName, wide_name(model_.program().title).c_str(), kWindowStyle,
                        core::twips_to_pixels(core::kForm28Rect.left, system_dpi),
                        core::twips_to_pixels(core::kForm28Rect.top, system_dpi), 0, 0, nullptr,
                        nullptr, instance_, this);
    dpi_ = static_cast<int>(GetDpiForWindow(window_));
    font_ = WindowFont(dpi_, false);
    bold_font_ = WindowFont(dpi_, true);
    // Menus come before controls, and both come before refresh, which needs every handle and popup
    // in place.
    build_menus();
    build_controls();
    // The first refresh moves no focus.
    refresh(false);
}

ConverterWindow::~ConverterWindow() {
    // after_event may already have destroyed the window.
    if (IsWindow(window_)) DestroyWindow(window_);
    for (HBRUSH brush : brushes_) {
        if (brush != nullptr) DeleteObject(brush);
    }
    DeleteObject(background_);
}

void ConverterWindow::show(int show_command) {
    ShowWindow(window_, show_command);
    SetForegroundWindow(window_);
    // The model is told of the activation as a window event, as for any other event, so that this
    // refresh follows it.
    forward(core::window_event("activate"));
}

bool ConverterWindow::navigate(MSG& message) {
    // The about and keyboard-help windows see the message first, so that their Enter and Tab act
    // on them; the converter's own dialog keys get it only if neither took it.
    if (about_ != nullptr && about_->navigate(message)) return true;
    if (keyboard_help_ != nullptr && keyboard_help_->navigate(message)) return true;
    return IsWindow(window_) && IsDialogMessageW(window_, &message);
}

int ConverterWindow::pixels(int twips) const {
    return core::twips_to_pixels(twips, dpi_);
}

RECT ConverterWindow::pixel_rect(const core::Control& control) const {
    int left = pixels(control.rect.left);
    int top = pixels(control.rect.top);
    // A control inside a frame is placed from the frame's corner, as the frame itself is.
    if (const auto parent = control.design->parent) {
        const shared::Rect& frame = model_.control(*parent).rect;
        left += pixels(frame.left);
        top += pixels(frame.top);
    }
    SIZE size{pixels(control.rect.width), pixels(control.rect.height)};
    // A design width of 0 marks a label that sizes itself to its text; without text it takes no
    // room at all.
    if (control.rect.width == 0) {
        const std::wstring text = wide_name(control.text);
        size = text_size(control_window(control.design->id), font_.get(), text);
        if (text.empty()) size.cx = 0;
    }
    return {left, top, left + size.cx, top + size.cy};
}

void ConverterWindow::build_controls() {
    for (const core::ControlDesign& design : core::form28_design()) {
        // Menu entries are no windows; build_menus makes them.
        if (is_menu(design)) continue;
        const ControlClass control = control_class(design);
        // Each control is created empty at size 0, and WS_VISIBLE is not among its styles, so it
        // stays hidden until refresh sets its text and place and shows it.
        HWND handle =
            CreateWindowExW(0, control.window_class, L"", control.style, 0, 0, 0, 0, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(command_id(design.id))),
                            instance_, nullptr);
        controls_[core::index_of(design.id)] = handle;
        // The keypad's decimal-comma key is bold.
        const bool bold = design.id == core::command1(core::ConverterModel::kCommaKey);
        SendMessageW(handle, WM_SETFONT,
                     reinterpret_cast<WPARAM>(bold ? bold_font_.get() : font_.get()), FALSE);
        if (design.kind == ControlKind::frame) {
            // Frames, unit lists and the calcola button get subclass procedures; the unit lists
            // and calcola also receive this object as reference data.
            SetWindowSubclass(handle, frame_procedure, 0, 0);
        } else if (design.kind == ControlKind::unit_list) {
            SetWindowSubclass(handle, unit_list_procedure, 0, reinterpret_cast<DWORD_PTR>(this));
        } else if (design.id == ControlId::calcola) {
            SetWindowSubclass(handle, calcola_procedure, 0, reinterpret_cast<DWORD_PTR>(this));
        }
    }
    // The frames lie below the controls in and over them (x-y and Clx reach into the frame
    // below them), so that they never draw over them.
    for (const core::ControlDesign& design : core::form28_design()) {
        if (design.kind != ControlKind::frame) continue;
        // This runs in a second pass, after every control exists, because each new window starts
        // on top of its siblings.
        SetWindowPos(control_window(design.id), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void ConverterWindow::build_menus() {
    menu_bar_ = CreateMenu();
    for (const core::ControlDesign& design : core::form28_design()) {
        if (!is_menu(design)) continue;
        // This relies on a parent menu coming earlier in the design order, where its popup was
        // made.
        HMENU parent = design.parent ? menus_[core::index_of(*design.parent)] : menu_bar_;
        std::wstring text = wide_name(model_.control(design.id).text);
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_ID | MIIM_STRING;
        item.wID = static_cast<UINT>(command_id(design.id));
        // dwTypeData points into text, which lives until InsertMenuItemW has taken the string.
        item.dwTypeData = text.data();
        if (design.kind == ControlKind::menu) {
            menus_[core::index_of(design.id)] = CreatePopupMenu();
            item.fMask |= MIIM_SUBMENU;
            item.hSubMenu = menus_[core::index_of(design.id)];
        }
        // Each item is inserted by position (TRUE) at the current count, so entries keep the
        // design order.
        InsertMenuItemW(parent, static_cast<UINT>(GetMenuItemCount(parent)), TRUE, &item);
    }
    SetMenu(window_, menu_bar_);
}

bool ConverterWindow::forward(const core::WindowEvent& event, int argument, bool move_focus) {
    // The event's result is returned, but the refresh follows either way, so any change the event
    // made is shown.
    const bool used_up = event.run(model_, argument);
    after_event(move_focus);
    return used_up;
}

void ConverterWindow::after_event(bool move_focus) {
    refresh(move_focus);
    refresh_tool_windows();
    if (notes_ != nullptr) notes_->follow_note_entry();
    // take_message hands a pending message over once; the box shows it over the converter under
    // the program title.
    if (const auto message = model_.take_message()) {
        MessageBoxW(window_, wide_name(*message).c_str(), wide_name(model_.program().title).c_str(),
                    MB_OK | MB_ICONWARNING);
    }
    // When the notes refuse to close, the model is told through keep_open and the window stays.
    if (model_.closed()) {
        if (may_close()) {
            DestroyWindow(window_);
        } else {
            model_.keep_open();
        }
    }
}

bool ConverterWindow::may_close() {
    // With no notes window, nothing holds the program open.
    return notes_ == nullptr || notes_->may_close_program();
}

void ConverterWindow::refresh_tool_windows() {
    core::KeyboardHelpModel& keyboard_help = model_.form32();
    // A new window object is made when the model is loaded and no open one exists, so a destroyed
    // window is replaced at the next load.
    if (keyboard_help.loaded() && (keyboard_help_ == nullptr || !keyboard_help_->open())) {
        keyboard_help_ = std::make_unique<KeyboardHelpWindow>(keyboard_help, window_, instance_);
    }
    if (keyboard_help_ != nullptr && keyboard_help_->open()) {
        if (keyboard_help.take_show_request()) keyboard_help_->show_on_top();
        keyboard_help_->refresh();
    }

    core::AboutModel& about = model_.form15();
    if (about.loaded() && (about_ == nullptr || !about_->open())) {
        about_ = std::make_unique<AboutWindow>(about, window_, instance_);
    }
    if (about_ != nullptr && about.take_show_request()) about_->show();
}

void ConverterWindow::refresh(bool move_focus) {
    // refreshing_ is true only while this refresh runs.
    refreshing_ = true;
    SetWindowTextW(window_, wide_name(model_.program().title).c_str());
    bool menu_bar_changed = false;
    for (const core::ControlDesign& design : core::form28_design()) {
        const core::Control& control = model_.control(design.id);
        if (is_menu(design)) {
            const bool was_known = shown_[core::index_of(design.id)].known;
            refresh_menu(control);
            // Any top-level menu sets the flag whether or not it changed, as does any entry that
            // had never been shown.
            menu_bar_changed |= !was_known || !design.parent;
        } else {
            refresh_control(control);
        }
    }
    if (menu_bar_changed) DrawMenuBar(window_);
    // The unit rows come after the controls, because refresh_control sets no text on unit lists.
    refresh_unit_list(control_window(ControlId::Mis1), model_.mis1());
    refresh_unit_list(control_window(ControlId::Mis2), model_.mis2());
    // The height follows the model's controls height once the controls have been placed.
    apply_window_height();
    if (const auto focus = model_.focus(); move_focus && focus) {
        if (HWND owner = control_window(*focus)) SetFocus(owner);
    }
    refreshing_ = false;
}

void ConverterWindow::refresh_control(const core::Control& control) {
    const ControlKind kind = control.design->kind;
    HWND handle = control_window(control.design->id);
    Shown& shown = shown_[core::index_of(control.design->id)];
    std::wstring text = wide_name(control.text);
    // A drop-down list's field shows its selected row, so only the other kinds get their text set.
    if (kind != ControlKind::unit_list && (!shown.known || shown.text != text)) {
        SetWindowTextW(handle, text.c_str());
    }
    const RECT rect = pixel_rect(control);
    if (!shown.known || !same_rect(shown.rect, rect)) {
        const int height = rect.bottom - rect.top;
        // A unit list's window reaches down over its dropped-down rows.
        const int window_height =
            kind == ControlKind::unit_list ? height * (kDroppedRows + 1) : height;
        SetWindowPos(handle, nullptr, rect.left, rect.top, rect.right - rect.left, window_height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (kind == ControlKind::unit_list) fit_closed_height(handle, height);
    }
    // Each property is sent only when it is unknown or has changed, so an unchanged control gets
    // no calls apart from the measurement in pixel_rect.
    if (!shown.known || shown.visible != control.visible) {
        // SW_SHOWNA shows the control without activating it.
        ShowWindow(handle, control.visible ? SW_SHOWNA : SW_HIDE);
    }
    if (!shown.known || shown.enabled != control.enabled) EnableWindow(handle, control.enabled);
    if (kind == ControlKind::option_button && (!shown.known || shown.checked != control.checked)) {
        SendMessageW(handle, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // The record is updated after every call, ready for the next comparison.
    shown.known = true;
    shown.text = std::move(text);
    shown.rect = rect;
    shown.visible = control.visible;
    shown.enabled = control.enabled;
    shown.checked = control.checked;
}

void ConverterWindow::refresh_menu(const core::Control& control) {
    Shown& shown = shown_[core::index_of(control.design->id)];
    std::wstring text = wide_name(control.text);
    if (shown.known && shown.text == text && shown.checked == control.checked &&
        shown.enabled == control.enabled) {
        return;
    }
    const auto& parent = control.design->parent;
    HMENU menu = parent ? menus_[core::index_of(*parent)] : menu_bar_;
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING | MIIM_STATE;
    item.dwTypeData = text.data();
    item.fState = (control.checked ? MFS_CHECKED : MFS_UNCHECKED) |
                  (control.enabled ? MFS_ENABLED : MFS_DISABLED);
    // FALSE finds the item by command id, wherever it stands in its menu.
    SetMenuItemInfoW(menu, static_cast<UINT>(command_id(control.design->id)), FALSE, &item);
    shown.known = true;
    shown.text = std::move(text);
    shown.checked = control.checked;
    shown.enabled = control.enabled;
}

void ConverterWindow::refresh_unit_list(HWND box, const core::UnitList& list) {
    // Each box keeps its own last rows: Mis1 at 0 and any other box at 1.
    auto& rows = shown_rows_[box == control_window(ControlId::Mis1) ? 0 : 1];
    std::vector<std::wstring> wanted;
    for (const std::string& row : list.rows) wanted.push_back(wide_name(row));
    // The list is refilled only when its rows differ, so an unchanged list is not reset.
    if (wanted != rows) {
        SendMessageW(box, CB_RESETCONTENT, 0, 0);
        for (const std::wstring& row : wanted) {
            SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
        }
        rows = std::move(wanted);
    }
    // The selection is checked on its own, because CB_RESETCONTENT leaves the list with no
    // selection.
    if (SendMessageW(box, CB_GETCURSEL, 0, 0) != list.selected) {
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(list.selected), 0);
    }
}

void ConverterWindow::apply_window_height() {
    const SIZE wanted{pixels(core::kForm28Rect.width), pixels(model_.controls_height())};
    // The caption, borders and menu bar keep their size; the menu bar may wrap differently at the
    // new width, so the result is measured once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RECT window{};
        RECT client{};
        GetWindowRect(window_, &window);
        GetClientRect(window_, &client);
        // The loop returns as soon as the client area matches, so a window of the right size is
        // not touched.
        if (client.right == wanted.cx && client.bottom == wanted.cy) return;
        // The new size is the wanted client size plus what the frame takes now; e.g. a window 316
        // pixels wide with a client area of 300 gives 336 for a wanted 320.
        SetWindowPos(window_, nullptr, 0, 0,
                     wanted.cx + (window.right - window.left) - client.right,
                     wanted.cy + (window.bottom - window.top) - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The fonts are rebuilt at the new DPI and sent to every control window with a redraw; marking
// each record unknown makes the refresh below set every control again.
void ConverterWindow::change_dpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    font_ = WindowFont(dpi_, false);
    bold_font_ = WindowFont(dpi_, true);
    for (const core::ControlDesign& design : core::form28_design()) {
        if (is_menu(design)) continue;
        const bool bold = design.id == core::command1(core::ConverterModel::kCommaKey);
        SendMessageW(control_window(design.id), WM_SETFONT,
                     reinterpret_cast<WPARAM>(bold ? bold_font_.get() : font_.get()), TRUE);
        shown_[core::index_of(design.id)].known = false;
    }
    // The suggested rect moves and sizes the window first; refresh then corrects the height to the
    // design's height at the new DPI.
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    refresh(false);
    // The whole client area is repainted, background included.
    InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace vantile::win
