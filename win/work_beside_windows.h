#pragma once

#include <functional>

namespace vantile::win {

// Runs `work`, which touches no window, on a thread of its own and returns when it is done,
// passing on what it throws. Meanwhile the thread's windows keep being drawn and the messages
// sent to them are answered; the user's input waits in the queue, and requests to close a window
// are refused, until the work is done.
void run_beside_windows(const std::function<void()>& work);

// Draws what waits to be drawn in the thread's windows, with the user's input left waiting.
void draw_windows();

}  // namespace vantile::win
