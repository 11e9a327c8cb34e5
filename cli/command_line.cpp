#include "cli/command_line.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <ostream>
#include <string>

#include "cli/cli_error.h"
#include "cli/convert_command.h"
#include "cli/exit_status.h"
#include "cli/printable_quote.h"
#include "cli/session_command.h"
#include "cli/units_command.h"
#include "i18n/language.h"
#include "quantities/catalogue.h"

namespace vantile::cli {
namespace {

constexpr std::string_view kUsage = R"(usage: vantile-cli COMMAND [OPTIONS]

Converts units with the same engine as the vantile desktop program.

Commands:
  convert [--category N] [--repr | --decimals D | --sig N | --fraction N]
          [--exact | --compare] [--locale NAME] [--] VALUE FROM TO
      Converts VALUE from unit FROM to unit TO. A unit is named by its list name in
      Italian, English or German (any case, with or without accents) or by a symbol,
      abbreviation or spelling that "units CATEGORY" shows: m, ft, km/h, °F, psi, hex...
      VALUE is decimal: a sign, digits with "." or the --locale decimal separator, an
      exponent; hexadecimal (either case) or binary digits for those number systems.
      VALUE FROM may also be a sum of quantities in one argument or several (5ft11in,
      "5' 11\"", 6 lb 4 oz) and VALUE a fraction (1/2, 3-3/8, "3 3/8"); TO may be a
      list of units, largest first (ft+in, lb+oz, yd+ft+in): whole numbers for all but
      the last, the rest in the last.
      --category N   take the units of category N (1-{last category}, or its name in Italian, English
                     or German: length, Länge, lunghezza) when the units are in several;
                     a name of liquid and of dry capacity means the liquid one
      Prints up to 15 significant digits, with "0" before a leading point and a
      lower-case exponent (0.5, 1e+22).
      --repr         print the shortest text that reads back as the same double
      --sig N        round to N significant digits (1-17)
      --decimals D   print as the result display does with D decimals (0-9)
      --fraction N   round the last unit to the nearest 1/N (2, 4, 8, 16, 32, 64) and
                     print it as a fraction
      --exact        convert through the units' physical definitions, not the table
      --compare      print the table's value, the exact value and their relative
                     difference, separated by tabs
      --locale NAME  separators for --decimals and VALUE ("." is always read too),
                     e.g. de_CH (default: the environment's); the system's locale data where it is installed,
                     else the usual ones of the country or, failing that, the language
      --             ends the options: a VALUE such as -1e3 may follow
      examples: vantile-cli convert 5 ft cm              -> 152.39985
                vantile-cli convert --exact 5 ft cm      -> 152.4
                vantile-cli convert ff hex dec           -> 255
                vantile-cli convert --fraction 8 180 cm ft+in -> 5 ft 10 7/8 in
  convert --batch [--repr | --decimals D | --sig N | --fraction N] [--exact | --compare]
          [--locale NAME]
      Reads CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO lines from stdin (VALUE a quantity with
      its units and FROM empty, or a number or fraction of FROM; TO a unit or a list) (CRLF line ends and a
      last line without its line feed are read), prints one result per line. A line
      without a result gives an empty line, and "line N: reason" on stderr; lines
      longer than 1 MiB are refused that way.
      example: printf '1\t1\tLine\tInch\n' | vantile-cli convert --batch --repr
  units [CATEGORY] [--lang {languages}] [--names]
      Lists the categories, or the units of one category (number or name) in list
      order, each with a tab and its other names ("kW=1e3" is 1000 watts) and a tab and
      its physical definition with its source, in the environment's language
      (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; English unless Italian or German) or
      --lang's; --names prints every name the units can be typed by, one per line.
      example: vantile-cli units 1 --lang de
  session [--locale NAME] [--settings-dir DIR]
      Drives the converter window with one event per stdin line and prints its state as
      JSON at each "show", as soon as it is asked for. Lines: {session lines}. A line that
      is no event, or an event after the window closed (esci, keydown 27), ends the
      session with "line N 'TEXT': reason".
      example: printf 'mis1 Metro\nmis2 Centimetro\ntype 1.5\ncalcola\nshow\n' | vantile-cli session

Options: --help, --version.
Exit status, for every command: 0 done; 1 a batch line had no result, or a file (the
settings), stdin or the output could not be used (a full disk or a closed pipe ends the
command at once); 2 bad usage or input (unknown command, option, unit or category,
malformed number), with one line on stderr.
)";

// The usage text with the language codes and the session's lines filled in, the lines wrapped as
// the text around them.
std::string usage() {
    constexpr std::string_view kLanguages = "{languages}";
    constexpr std::string_view kPlaceholder = "{session lines}";
    constexpr std::size_t kWidth = 88;
    constexpr std::string_view kIndent = "      ";
    std::string filled(kUsage);
    filled.replace(filled.find(kLanguages), kLanguages.size(), i18n::language_codes("|"));
    const std::size_t at = filled.find(kPlaceholder);
    std::string text(filled.substr(0, at));
    std::size_t column = text.size() - text.rfind('\n') - 1;
    const std::string lines = session_lines_help();
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = lines.find(' ', start);
        if (end == std::string::npos) end = lines.size();
        const std::string_view word(lines.data() + start, end - start);
        if (column + word.size() + 1 > kWidth) {
            text += '\n';
            text += kIndent;
            column = kIndent.size();
        } else if (start > 0) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        start = end + 1;
    }
    text += filled.substr(at + kPlaceholder.size());
    constexpr std::string_view kLastCategory = "{last category}";
    text.replace(text.find(kLastCategory), kLastCategory.size(),
                 std::to_string(quantities::kCategoryCount));
    return text;
}

bool asks_for_help(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

int run_named_command(std::string_view command, std::span<const std::string_view> arguments,
                      std::istream& in, std::ostream& out, std::ostream& err) {
    if (command == "convert") return run_convert(arguments, in, out, err);
    if (command == "units") return run_units(arguments, out);
    if (command == "session") return run_session(arguments, in, out);
    throw UsageError("unknown command " + printable_quote(command));
}

int run_arguments(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    if (arguments.empty()) {
        err << usage();
        return kBadUsage;
    }
    const std::string_view command = arguments.front();
    if (asks_for_help(command) || command == "help") {
        out << usage();
        return kDone;
    }
    if (command == "--version") {
        out << "vantile-cli " << VANTILE_VERSION << '\n';
        return kDone;
    }
    const auto rest = arguments.subspan(1);
    const auto options_end = std::find(rest.begin(), rest.end(), "--");
    if (std::any_of(rest.begin(), options_end, asks_for_help)) {
        out << usage();
        return kDone;
    }
    return run_named_command(command, rest, in, out, err);
}

}  // namespace

int run_command_line(std::span<const std::string_view> arguments, std::istream& in,
                     std::ostream& out, std::ostream& err) {
    try {
        const int status = run_arguments(arguments, in, out, err);
        // Results that did not reach their file (a full disk, a closed pipe) are a failure.
        require_written(out.flush());
        return status;
    } catch (const UsageError& error) {
        err << "vantile-cli: " << error.what() << '\n';
        return kBadUsage;
    } catch (const std::exception& error) {
        err << "vantile-cli: " << error.what() << '\n';
        return kFailed;
    }
}

}  // namespace vantile::cli
