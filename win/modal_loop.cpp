#include "win/modal_loop.h"

#include <vector>

namespace vantile::win {
namespace {

struct Others {
    HWND modal;
    std::vector<HWND> disabled;
};

// The thread's other windows that take input now; they are disabled for the modal window's time.
BOOL CALLBACK disable_other(HWND window, LPARAM others_address) {
    auto& others = *reinterpret_cast<Others*>(others_address);
    if (window != others.modal && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        others.disabled.push_back(window);
    }
    return TRUE;
}

}  // namespace

void run_modal(HWND window, HWND focus, const std::function<bool()>& done) {
    Others others{window, {}};
    EnumThreadWindows(GetCurrentThreadId(), disable_other, reinterpret_cast<LPARAM>(&others));
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    if (focus != nullptr) SetFocus(focus);
    MSG message{};
    while (IsWindow(window) && !done()) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The others take input again before the modal window goes, so that the activation passes
    // to one of them and not to another program.
    for (HWND other : others.disabled) {
        if (IsWindow(other)) EnableWindow(other, TRUE);
    }
    if (IsWindow(window)) ShowWindow(window, SW_HIDE);
}

}  // namespace vantile::win
