#include "cli/command_line.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <ostream>
#include <string>

#include "cli/cli_error.h"
#include "cli/convert_command.h"
#include "cli/environment_language.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/printable_quote.h"
#include "cli/session_command.h"
#include "cli/units_command.h"
#include "i18n/language.h"
#include "quantities/catalogue.h"

namespace vantile::cli {
namespace {

// Each `placeholder` in `text` replaced by `value`.
void fill_in(std::string& text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

// The usage text in each language, from the language files. "{languages}" stands for the language
// codes, "{last category}" for the number of the last category and "{session lines}" for the
// session's lines. The bash completion reads the codes after "[--lang ".
constexpr i18n::LanguageTexts kUsageTexts = i18n::texts("cli.usage");

// The usage text in `language` with the language codes and the session's lines filled in, the
// lines wrapped as the text around them.
std::string usage(i18n::Language language) {
    constexpr std::string_view kPlaceholder = "{session lines}";
    constexpr std::size_t kWidth = 88;
    constexpr std::string_view kIndent = "      ";
    std::string filled(kUsageTexts[language]);
    fill_in(filled, "{languages}", i18n::language_codes("|"));
    fill_in(filled, "{last category}", std::to_string(quantities::kCategoryCount));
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
    return text;
}

bool asks_for_help(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

int run_named_command(std::string_view command, std::span<const std::string_view> arguments,
                      std::istream& in, std::ostream& out, std::ostream& err,
                      i18n::Language language) {
    if (command == "convert") return run_convert(arguments, in, out, err);
    if (command == "units") return run_units(arguments, out);
    if (command == "session") return run_session(arguments, in, out);
    throw UsageError(messages::kUnknownCommand.in(language, {printable_quote(command)}));
}

int run_arguments(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                  std::ostream& err, i18n::Language language) {
    if (arguments.empty()) {
        err << usage(language);
        return kBadUsage;
    }
    const std::string_view command = arguments.front();
    if (asks_for_help(command) || command == "help") {
        out << usage(language);
        return kDone;
    }
    if (command == "--version") {
        out << "vantile-cli " << VANTILE_VERSION << '\n';
        return kDone;
    }
    const auto rest = arguments.subspan(1);
    const auto options_end = std::find(rest.begin(), rest.end(), "--");
    if (std::any_of(rest.begin(), options_end, asks_for_help)) {
        out << usage(language);
        return kDone;
    }
    return run_named_command(command, rest, in, out, err, language);
}

}  // namespace

int run_command_line(std::span<const std::string_view> arguments, std::istream& in,
                     std::ostream& out, std::ostream& err) {
    // The environment's language until --lang is read: a code of no language is said in it.
    i18n::Language language = environment_language();
    try {
        language = command_language(arguments);
        const int status = run_arguments(arguments, in, out, err, language);
        // Results that did not reach their file (a full disk, a closed pipe) are a failure.
        require_written(out.flush());
        return status;
    } catch (const UsageError& error) {
        err << "vantile-cli: " << error.what() << '\n';
        return kBadUsage;
    } catch (const StreamError& error) {
        err << "vantile-cli: " << error.in(language) << '\n';
        return kFailed;
    } catch (const std::exception& error) {
        err << "vantile-cli: " << error.what() << '\n';
        return kFailed;
    }
}

}  // namespace vantile::cli
