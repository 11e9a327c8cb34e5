/*
 * Lists categories or units for the units command. With no category, it writes one line per
 * category or, with --names, every category's typed names. With a category, it writes that
 * category's unit lines in row order or its names.
 */
#include "cli/units_command.h"

#include <ostream>

#include "cli/cli_error.h"
#include "cli/conversion.h"
#include "cli/environment_language.h"
#include "cli/messages.h"
#include "cli/options.h"
#include "cli/unit_listing.h"
#include "quantities/catalogue.h"

namespace vantile::cli {

int run_units(std::span<const std::string_view> arguments, std::ostream& out) {
    // The units are listed, and the messages said, in the language of --lang or the environment.
    const i18n::Language language = command_language(arguments);
    // --lang takes a value, while --names is a bare flag.
    const Options options(arguments, {{"--lang", true}, {"--names"}}, language);
    const auto& positional = options.positional();
    // More than one category is refused, with the message in the chosen language.
    if (positional.size() > 1) throw UsageError(messages::kUnitsTakes.in(language));

    if (positional.empty() && options.flag("--names")) {
        for (const auto& category : quantities::categories()) write_typed_names(category, out);
        return 0;
    }
    if (positional.empty()) {
        for (const auto& category : quantities::categories()) {
            out << category_line(category, language) << '\n';
        }
        return 0;
    }
    const auto* known = &category_argument(positional[0], language);
    if (options.flag("--names")) {
        write_typed_names(*known, out);
        return 0;
    }
    // Rows are asked for in `language`, so the order of the lines follows that language's rows.
    for (std::size_t row = 0; row < known->unit_count(); ++row) {
        out << unit_line(known->unit_in_row(language, row), *known, language) << '\n';
    }
    return 0;
}

}  // namespace vantile::cli
