#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace vantile::cli {

// vantile-cli session [--locale NAME] [--settings-dir DIR]: drives the converter window's model
// with one event per input line and prints its state as one JSON line at each "show".
int run_session(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out);

// The lines a session takes, for the usage text: every window event with its argument, then the
// session's own lines, as one text of comma-separated items.
std::string session_lines_help();

}  // namespace vantile::cli
