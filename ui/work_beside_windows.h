#pragma once

#include <functional>

namespace vantile::ui {

// Runs `work`, which touches no window, on a thread of its own and returns when it is done,
// passing on what it throws. Meanwhile the windows keep being drawn, the window manager may move
// them and other programs' requests are answered; the user's input waits, and requests from
// outside to close a window are refused, until the work is done.
void run_beside_windows(const std::function<void()>& work);

}  // namespace vantile::ui
