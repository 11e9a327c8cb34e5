#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli_error.h"
#include "cli/convert_command.h"
#include "cli/session_command.h"
#include "cli/units_command.h"

namespace {

constexpr std::string_view kUsage = R"(usage: vantile-cli COMMAND [OPTIONS]

Converts units with the same engine as the vantile desktop program.

Commands:
  convert [--category N] [--repr] [--decimals D] [--locale NAME] VALUE FROM TO
      Converts VALUE from unit FROM to unit TO (names in Italian, English or German).
      --category N   take the units of category N (1-12) when a pair is in several
      --repr         print the shortest text that reads back as the same double
      --decimals D   print as the result display does with D decimals (0-9)
      --locale NAME  separators for --decimals, e.g. it_IT (default: the environment's)
      example: vantile-cli convert 1 Metro Centimetro      -> 100
  convert --batch [--repr]
      Reads CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO lines from stdin, prints one result per line
      (an empty line where there is none).
      example: printf '1\t1\tLine\tInch\n' | vantile-cli convert --batch --repr
  units [CATEGORY] [--lang it|en|de]
      Lists the categories, or the units of one category in list order.
      example: vantile-cli units 1 --lang de
  session [--locale NAME] [--settings-dir DIR]
      Drives the converter window with one event per stdin line and prints its state as
      JSON at each "show". Events: option3 I, tipo, mis1 ROW|NAME, mis2 ROW|NAME, key I,
      type TEXT, keydown VK, keydown_mis1 VK, keydown_mis2 VK, keypress_mis1 CODE,
      keypress_mis2 CODE, calcola, dec, chs, cancuno, clx, x_y, copia, incolla, esci,
      clipboard [TEXT], lang it|en|de, sound 0|1|2, show.
      example: printf 'mis1 Metro\nmis2 Centimetro\ntype 1.5\ncalcola\nshow\n' | vantile-cli session

Options: --help, --version. Bad input prints one line on stderr and exits with code 2.
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h" ||
        arguments[0] == "help") {
        std::cout << kUsage;
        return arguments.empty() ? vantile::cli::kBadInputExitCode : 0;
    }
    if (arguments[0] == "--version") {
        std::cout << "vantile-cli " << VANTILE_VERSION << '\n';
        return 0;
    }
    const std::string_view command = arguments[0];
    const std::span<const std::string_view> rest(arguments.begin() + 1, arguments.end());
    for (const auto argument : rest) {
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
    }
    try {
        if (command == "convert") return vantile::cli::run_convert(rest, std::cin, std::cout);
        if (command == "units") return vantile::cli::run_units(rest, std::cout);
        if (command == "session") return vantile::cli::run_session(rest, std::cin, std::cout);
        throw vantile::cli::UsageError("unknown command '" + std::string(command) + "'");
    } catch (const vantile::cli::UsageError& error) {
        std::cerr << "vantile-cli: " << error.what() << '\n';
        return vantile::cli::kBadInputExitCode;
    } catch (const std::exception& error) {
        std::cerr << "vantile-cli: " << error.what() << '\n';
        return 1;
    }
}
