#pragma once

#include <windows.h>

#include <functional>

namespace vantile::win {

// Shows `window` modally, with the keyboard focus on `focus`: the program's other windows take
// no input until `done` holds, while
// the thread's messages keep being handled, and the dialog keys (Tab, Enter, Escape, access
// keys) work in `window`. A request to end the program (WM_QUIT) ends the wait and is passed on.
void run_modal(HWND window, HWND focus, const std::function<bool()>& done);

}  // namespace vantile::win
