#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantile::platform {

// Reads the text that another program holds in an X selection ("CLIPBOARD" or "PRIMARY") as
// UTF-8, over an X connection of its own, so that it may run on a thread beside the windows.
// Qt's own read of a selection answers no other program's requests until the last piece of a
// large text has arrived (a second and more for 100 MB); this read leaves the program's windows
// and selections to its main thread meanwhile. Nothing when there is no X display, no owner, no
// text as UTF-8, or when the owner sends nothing for `seconds_without_data` seconds.
std::optional<std::string> read_x11_selection(std::string_view selection,
                                              int seconds_without_data = 10);

}  // namespace vantile::platform
