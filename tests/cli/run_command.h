#pragma once

#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace vantile::cli::testing {

// Runs a subcommand on string streams and returns what it printed.
template <typename Command>
std::string run(Command command, std::initializer_list<std::string_view> arguments,
                const std::string& input = "") {
    const std::vector<std::string_view> list(arguments);
    std::istringstream in(input);
    std::ostringstream out;
    command(std::span<const std::string_view>(list), in, out);
    return out.str();
}

// What a whole vantile-cli run gave: its exit status and what it wrote to stdout and stderr.
struct Ran {
    int status;
    std::string out;
    std::string err;
};

inline Ran run_vantile_cli(std::span<const std::string_view> arguments,
                           const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_command_line(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

inline Ran run_vantile_cli(std::initializer_list<std::string_view> arguments,
                           const std::string& input = "") {
    const std::vector<std::string_view> list(arguments);
    return run_vantile_cli(std::span<const std::string_view>(list), input);
}

// The lines of a text that ends with a line break.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace vantile::cli::testing
