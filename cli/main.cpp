#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "platform/program_arguments.h"

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A reader that went away is an output that could not be written, reported with status 1
    // like a full disk, not a silent end by the signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // The commands read and write through the C++ streams only.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> utf8_arguments =
        vantile::platform::program_arguments(argc, argv);
    const std::vector<std::string_view> arguments(utf8_arguments.begin(), utf8_arguments.end());
    return vantile::cli::run_command_line(arguments, std::cin, std::cout, std::cerr);
}
