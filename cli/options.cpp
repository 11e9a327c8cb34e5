/*
 * Splits a subcommand's arguments in one left-to-right pass into positional arguments and given
 * options, each checked against the known list; flag() and value() then search what was given.
 * Only string_views are kept, into the arguments and the known names, so both must outlive the
 * Options.
 */
#include "cli/options.h"

#include <algorithm>
#include <string>

#include "cli/cli_error.h"
#include "cli/messages.h"
#include "cli/printable_quote.h"

namespace vantile::cli {
namespace {

// A lone "-" stays positional, as do "-5" and "-.5", so negative numbers need no "--"; "-x" and
// "--repr" count as options.
bool looks_like_option(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' &&
           !(argument[1] >= '0' && argument[1] <= '9') && argument[1] != '.';
}

}  // namespace

Options::Options(std::span<const std::string_view> arguments,
                 std::initializer_list<OptionName> known, i18n::Language language) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            positional_.insert(positional_.end(), arguments.begin() + i + 1, arguments.end());
            return;
        }
        if (!looks_like_option(argument)) {
            positional_.push_back(argument);
            continue;
        }
        // The name ends at the first "=": "--category=4" gives name "--category" and value "4",
        // and "--category=" gives an empty value.
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto option = std::find_if(known.begin(), known.end(),
                                         [name](const OptionName& o) { return o.name == name; });
        if (option == known.end()) {
            throw UsageError(messages::kUnknownOption.in(language, {printable_quote(argument)}));
        }
        if (!option->takes_value) {
            if (equals != std::string_view::npos) {
                throw UsageError(messages::kTakesNoValue.in(language, {name}));
            }
            give(*option, std::nullopt, language);
        } else if (equals != std::string_view::npos) {
            give(*option, argument.substr(equals + 1), language);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like: "--category --repr" gives the
            // value "--repr".
            give(*option, arguments[++i], language);
        } else {
            throw UsageError(messages::kNeedsAValue.in(language, {name}));
        }
    }
}

void Options::give(const OptionName& option, std::optional<std::string_view> value,
                   i18n::Language language) {
    // Flags and valued options alike may be given only once; a repeat throws even with the same
    // value.
    if (std::any_of(given_.begin(), given_.end(),
                    [&option](const Given& g) { return g.name == option.name; })) {
        throw UsageError(messages::kGivenTwice.in(language, {option.name}));
    }
    given_.push_back({option.name, value});
}

bool Options::flag(std::string_view name) const {
    return std::any_of(given_.begin(), given_.end(),
                       [name](const Given& g) { return g.name == name; });
}

// A flag's stored value is nullopt, the same as an absent option; flag() tells them apart.
std::optional<std::string_view> Options::value(std::string_view name) const {
    for (const Given& g : given_) {
        if (g.name == name) return g.value;
    }
    return std::nullopt;
}

}  // namespace vantile::cli
