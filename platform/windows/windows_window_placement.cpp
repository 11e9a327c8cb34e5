/*
 * Finds one of this thread's windows by its class name and moves it into or out of the topmost
 * band, without moving, resizing or activating it.
 */
#include "platform/windows/windows_window_placement.h"

#include <windows.h>

#include "platform/windows/system_names.h"

namespace vantile::platform {
namespace {

// Passed to the callback through LPARAM: the class name goes in, and the first matching window
// comes out.
struct Search {
    std::wstring class_name;
    HWND found = nullptr;
};

// The windows of this thread only: another program may register a class of the same name.
BOOL CALLBACK match_class(HWND window, LPARAM search_address) {
    auto& search = *reinterpret_cast<Search*>(search_address);
    // Class names of 64 or more characters come back cut short, so they never match.
    wchar_t name[64]{};
    if (GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 &&
        search.class_name == name) {
        search.found = window;
        // FALSE ends the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void WindowsWindowPlacement::place(std::string_view window, bool topmost) {
    Search search{windows::wide_name(window)};
    EnumThreadWindows(GetCurrentThreadId(), match_class, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) return;
    SetWindowPos(search.found, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace vantile::platform
