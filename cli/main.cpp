#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "platform/program_arguments.h"

int main(int argc, char** argv) {
    // The commands read and write through the C++ streams only.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> utf8_arguments =
        vantile::platform::program_arguments(argc, argv);
    const std::vector<std::string_view> arguments(utf8_arguments.begin(), utf8_arguments.end());
    const int status = vantile::cli::run_command_line(arguments, std::cin, std::cout, std::cerr);
    // Results that did not reach their file (a full disk, a closed pipe) are a failure.
    if (!std::cout.flush()) {
        std::cerr << "vantile-cli: the output could not be written\n";
        return status == vantile::cli::kBadUsage ? status : vantile::cli::kFailed;
    }
    return status;
}
