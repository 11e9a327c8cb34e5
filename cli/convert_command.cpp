#include "cli/convert_command.h"

#include <istream>
#include <ostream>
#include <string>

#include "cli/batch_conversion.h"
#include "cli/cli_error.h"
#include "cli/conversion.h"
#include "cli/exit_status.h"
#include "cli/locale_separators.h"
#include "cli/options.h"

namespace vantile::cli {
namespace {

Values values_option(const Options& options) {
    const bool exact = options.flag("--exact");
    const bool compare = options.flag("--compare");
    if (exact && compare) throw UsageError("--exact and --compare cannot be used together");
    return exact ? Values::exact : compare ? Values::compare : Values::table;
}

}  // namespace

int run_convert(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err) {
    const Options options(arguments, {{"--batch"},
                                      {"--repr"},
                                      {"--exact"},
                                      {"--compare"},
                                      {"--category", true},
                                      {"--decimals", true},
                                      {"--locale", true}});
    Output output;
    output.repr = options.flag("--repr");
    output.values = values_option(options);
    const bool batch = options.flag("--batch");
    const auto category = options.value("--category");
    if (const auto decimals = options.value("--decimals")) {
        if (decimals->size() != 1 || (*decimals)[0] < '0' || (*decimals)[0] > '9') {
            throw UsageError("--decimals takes 0 to 9");
        }
        output.decimals = (*decimals)[0] - '0';
    }
    if (output.repr && output.decimals) {
        throw UsageError("--repr and --decimals cannot be used together");
    }
    const auto locale = options.value("--locale");
    output.separators = locale ? separators_of_locale(*locale, SeparatorSource::locale_data)
                               : environment_separators(SeparatorSource::locale_data);
    if (locale) output.decimal_separator = output.separators.decimal;
    const auto& positional = options.positional();
    if (batch) {
        if (category) throw UsageError("--batch takes the category from each line, not --category");
        if (!positional.empty()) throw UsageError("--batch reads its conversions from stdin");
        return run_batch(in, out, err, output);
    }
    if (positional.size() != 3) throw UsageError("convert takes VALUE FROM TO");
    const Pair pair = category ? pair_in(category_argument(*category), positional[1], positional[2])
                               : pair_of(positional[1], positional[2]);
    out << converted(pair, positional[0], output) << '\n';
    return kDone;
}

}  // namespace vantile::cli
