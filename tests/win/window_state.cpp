// window_state.exe: what the running converter window shows, read from outside the program as
// a user's assistive tool reads it. One line per control of the design, menus excluded:
// NAME, "visible" or "hidden", "checked" or "-", the control's place on the screen as
// LEFT,TOP,RIGHT,BOTTOM, and its text, separated by tabs; a unit list's text is its chosen row.
// A text's backslashes, tabs, carriage returns and line feeds are written \\, \t, \r and \n.
// The first line is the window's own, named by its class ("Form28"), with the place of its client
// area and its caption. Exit status 1 when no converter window is open.
// While the keyboard-help window, the notes window or one of its file dialogs is shown, its own
// line (named by its class: "Form32", "Form3", "Form7", "Form8") and those of its controls follow.
// window_state.exe --clipboard: the text on the clipboard as Windows programs see it; exit status
// 1 when it holds no text.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/form_design.h"
#include "core/keyboard_help_model.h"
#include "platform/memory_ports.h"
#include "platform/windows/system_names.h"
#include "platform/windows/windows_clipboard.h"
#include "win/converter_window.h"
#include "win/keyboard_help_window.h"
#include "win/notes_window.h"
#include "win/open_dialog.h"
#include "win/save_dialog.h"

namespace {

using namespace vantile;

std::string text_of(HWND control) {
    wchar_t text[512]{};
    const auto length =
        SendMessageW(control, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    std::string escaped;
    for (const char c :
         platform::windows::utf8_name(std::wstring_view(text, static_cast<std::size_t>(length)))) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string line(std::string_view name, HWND control, RECT rect, bool checked) {
    return std::string(name) + '\t' + (IsWindowVisible(control) ? "visible" : "hidden") + '\t' +
           (checked ? "checked" : "-") + '\t' + std::to_string(rect.left) + ',' +
           std::to_string(rect.top) + ',' + std::to_string(rect.right) + ',' +
           std::to_string(rect.bottom) + '\t' + text_of(control) + '\n';
}

std::string control_line(std::string_view name, HWND control, bool checked = false) {
    RECT rect{};
    GetWindowRect(control, &rect);
    return line(name, control, rect, checked);
}

// A window's line: the place of its client area on the screen.
std::string window_line(std::string_view name, HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return line(name, window, client, false);
}

std::string converter_lines(HWND window) {
    std::string lines = window_line("Form28", window);
    for (const core::ControlDesign& design : core::form28_design()) {
        if (design.kind == core::ControlKind::menu ||
            design.kind == core::ControlKind::menu_entry) {
            continue;
        }
        HWND control = GetDlgItem(window, win::ConverterWindow::kFirstCommandId +
                                              static_cast<int>(core::index_of(design.id)));
        const bool checked = design.kind == core::ControlKind::option_button &&
                             SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        lines += control_line(design.name, control, checked);
    }
    return lines;
}

// The keyboard-help window's controls, named as its model names them.
std::string keyboard_help_lines(HWND window) {
    shared::ProgramState program;
    platform::RecordingSound sound;
    const core::KeyboardHelpModel model(program, sound);
    std::string lines = window_line("Form32", window);
    for (std::size_t index = 0; index < model.controls().size(); ++index) {
        lines += control_line(model.controls()[index].name,
                              GetDlgItem(window, win::KeyboardHelpWindow::control_id(index)));
    }
    return lines;
}

struct NamedControl {
    int id;
    std::string_view name;
};

// The notes window and its file dialogs: their controls by the design's names.
struct NotesWindowControls {
    const wchar_t* class_name;
    std::string_view name;
    std::initializer_list<NamedControl> controls;
};

using Lists = win::FileDialogWindow;
const NotesWindowControls kNotesWindows[] = {
    {win::NotesWindow::kClassName, "Form3", {{win::NotesWindow::kNoteId, "Note"}}},
    {win::OpenDialog::kClassName,
     "Form7",
     {{Lists::kDrive1, "Drive1"},
      {Lists::kDir1, "Dir1"},
      {Lists::kFile1, "File1"},
      {Lists::kLabel1, "Label1"},
      {win::OpenDialog::kCaricaId, "carica"},
      {Lists::kAnnulla, "annulla"}}},
    {win::SaveDialog::kClassName,
     "Form8",
     {{win::SaveDialog::kText1Id, "Text1"},
      {Lists::kDrive1, "Drive1"},
      {Lists::kDir1, "Dir1"},
      {Lists::kFile1, "File1"},
      {Lists::kLabel1, "Label1"},
      {win::SaveDialog::kSalvaId, "salva"},
      {Lists::kAnnulla, "annulla"}}},
};

std::string notes_windows_lines() {
    std::string lines;
    for (const NotesWindowControls& window : kNotesWindows) {
        HWND shown = FindWindowW(window.class_name, nullptr);
        if (shown == nullptr || !IsWindowVisible(shown)) continue;
        lines += window_line(window.name, shown);
        for (const NamedControl& control : window.controls) {
            lines += control_line(control.name, GetDlgItem(shown, control.id));
        }
    }
    return lines;
}

// The bytes as they are: UTF-8, whatever the console's code page.
void print(const std::string& text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--clipboard") {
        const auto text = platform::WindowsClipboard().text();
        if (!text) return 1;
        print(*text);
        return 0;
    }
    HWND window = FindWindowW(win::ConverterWindow::kClassName, nullptr);
    if (window == nullptr) return 1;
    std::string lines = converter_lines(window);
    if (HWND keyboard_help = FindWindowW(win::KeyboardHelpWindow::kClassName, nullptr)) {
        lines += keyboard_help_lines(keyboard_help);
    }
    lines += notes_windows_lines();
    print(lines);
    return 0;
}
