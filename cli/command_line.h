#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace vantile::cli {

// vantile-cli with its arguments (without the program name): runs the command they name on
// `in` and `out`, writes messages to `err` and returns the exit status (cli/exit_status.h).
int run_command_line(std::span<const std::string_view> arguments, std::istream& in,
                     std::ostream& out, std::ostream& err);

}  // namespace vantile::cli
