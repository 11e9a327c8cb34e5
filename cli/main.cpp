#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

int main(int argc, char** argv) {
    // The commands read and write through the C++ streams only.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return vantile::cli::run_command_line(arguments, std::cin, std::cout, std::cerr);
}
