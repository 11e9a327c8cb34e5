// window_state.exe: what the running converter window shows, read from outside the program as
// a user's assistive tool reads it. One line per control of the design, menus excluded:
// NAME, "visible" or "hidden", "checked" or "-", the control's place on the screen as
// LEFT,TOP,RIGHT,BOTTOM, and its text, separated by tabs; a unit list's text is its chosen row.
// Exit status 1 when no converter window is open.
// window_state.exe --clipboard: the text on the clipboard as Windows programs see it; exit status
// 1 when it holds no text.
#include <windows.h>

#include <string>
#include <string_view>

#include "core/form_design.h"
#include "platform/windows/system_names.h"
#include "platform/windows/windows_clipboard.h"
#include "win/converter_window.h"

namespace {

using namespace vantile;

std::string text_of(HWND control) {
    wchar_t text[512]{};
    const auto length =
        SendMessageW(control, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return platform::windows::utf8_name(std::wstring_view(text, static_cast<std::size_t>(length)));
}

std::string line_of(HWND window, const core::ControlDesign& design) {
    HWND control = GetDlgItem(window, win::ConverterWindow::kFirstCommandId +
                                          static_cast<int>(core::index_of(design.id)));
    RECT rect{};
    GetWindowRect(control, &rect);
    const bool checked = design.kind == core::ControlKind::option_button &&
                         SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return std::string(design.name) + '\t' + (IsWindowVisible(control) ? "visible" : "hidden") +
           '\t' + (checked ? "checked" : "-") + '\t' + std::to_string(rect.left) + ',' +
           std::to_string(rect.top) + ',' + std::to_string(rect.right) + ',' +
           std::to_string(rect.bottom) + '\t' + text_of(control) + '\n';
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
    std::string lines;
    for (const core::ControlDesign& design : core::form28_design()) {
        if (design.kind == core::ControlKind::menu ||
            design.kind == core::ControlKind::menu_entry) {
            continue;
        }
        lines += line_of(window, design);
    }
    print(lines);
    return 0;
}
