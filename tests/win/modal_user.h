#pragma once

#include <windows.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vantile::test_support {

// Plays the user's part in the modal windows that a command opens: each step waits for a shown
// window of its class and then acts on it, from a timer that runs inside whatever modal loop is
// turning. A step whose window does not come within a few seconds is noted in `missed`, and the
// window that is open then is closed, so that a fault fails the test instead of leaving it
// waiting. One user at a time.
class ModalUser {
  public:
    ModalUser() {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, kTickMilliseconds, tick);
    }
    ~ModalUser() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    ModalUser(const ModalUser&) = delete;
    ModalUser& operator=(const ModalUser&) = delete;

    // The next step: when a window of `window_class` shows, `act` gets it.
    void then(std::wstring window_class, std::function<void(HWND)> act) {
        steps_.push_back({std::move(window_class), std::move(act)});
    }
    bool done() const { return steps_.empty(); }

    // The classes of steps whose window never came, and of modal windows still open after the
    // last step.
    std::vector<std::wstring> missed;
    std::vector<std::wstring> left_open;

  private:
    struct Step {
        std::wstring window_class;
        std::function<void(HWND)> act;
    };
    static constexpr UINT kTickMilliseconds = 40;
    static constexpr auto kPatience = std::chrono::seconds(5);

    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalUser* user = current_;
        if (user == nullptr) return;
        const auto now = std::chrono::steady_clock::now();
        if (!user->waiting_) {
            user->waiting_ = true;
            user->since_ = now;
        }
        if (user->steps_.empty()) {
            user->close_left_open(now);
            return;
        }
        Step& next = user->steps_.front();
        HWND window = FindWindowW(next.window_class.c_str(), nullptr);
        if (window != nullptr && IsWindowVisible(window)) {
            // Taken off first: the action may open the window the next step waits for.
            const Step step = std::move(next);
            user->steps_.pop_front();
            user->waiting_ = false;
            step.act(window);
        } else if (now - user->since_ > kPatience) {
            user->missed.push_back(next.window_class);
            user->steps_.pop_front();
            user->waiting_ = false;
            if (HWND open = GetForegroundWindow()) PostMessageW(open, WM_CLOSE, 0, 0);
        }
    }

    // The notes' modal windows, the uppermost first: questions and message boxes, the error
    // window, the dialogs.
    void close_left_open(std::chrono::steady_clock::time_point now) {
        for (const wchar_t* window_class : {L"#32770", L"Form10", L"Form7", L"Form8"}) {
            HWND window = FindWindowW(window_class, nullptr);
            if (window == nullptr || !IsWindowVisible(window)) continue;
            if (now - since_ <= kPatience) return;
            left_open.emplace_back(window_class);
            PostMessageW(window, WM_CLOSE, 0, 0);
            waiting_ = false;
            return;
        }
        waiting_ = false;
    }

    static inline ModalUser* current_ = nullptr;
    UINT_PTR timer_ = 0;
    std::deque<Step> steps_;
    bool waiting_ = false;
    std::chrono::steady_clock::time_point since_;
};

}  // namespace vantile::test_support
