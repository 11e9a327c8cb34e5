#include "win/work_beside_windows.h"

#include <windows.h>

#include <exception>
#include <thread>

namespace vantile::win {
namespace {

// The messages handled while the user's input waits: painting, posted and sent messages, timers.
constexpr UINT kBesideInput = PM_QS_PAINT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
constexpr DWORD kWakeBesideInput = QS_PAINT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_TIMER;

bool is_close_request(const MSG& message) {
    return message.message == WM_CLOSE ||
           (message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0) == SC_CLOSE);
}

// Handles the waiting messages but the user's input; a request to close a window is dropped.
// False once WM_QUIT came, which is posted again for the program's own loop.
bool handle_messages_beside_input() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | kBesideInput)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (is_close_request(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

}  // namespace

void run_beside_windows(const std::function<void()>& work) {
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (done == nullptr) {
        work();
        return;
    }
    std::exception_ptr failure;
    std::thread worker([&work, &failure, done] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        SetEvent(done);
    });
    bool quit = false;
    while (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, kWakeBesideInput) ==
           WAIT_OBJECT_0 + 1) {
        // After WM_QUIT the loop waits for the work alone: the quit message stays queued.
        if (quit) {
            WaitForSingleObject(done, INFINITE);
            break;
        }
        quit = !handle_messages_beside_input();
    }
    worker.join();
    CloseHandle(done);
    if (failure) std::rethrow_exception(failure);
}

void draw_windows() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchMessageW(&message);
    }
}

}  // namespace vantile::win
