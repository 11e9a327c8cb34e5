/*
 * Turns the convert command's arguments into an Output and a conversion, then prints the result on
 * `out`. The language is settled first, so every UsageError, including one about an unknown
 * option, is worded in it. The output options are then read and checked against each other. With
 * --batch, stdin goes to run_batch. Otherwise the positional arguments are tried first as one
 * quantity converted to the last argument, and then as VALUE FROM TO with a pair of units.
 */
#include "cli/convert_command.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cli/batch_conversion.h"
#include "cli/cli_error.h"
#include "cli/conversion.h"
#include "cli/environment_language.h"
#include "cli/exit_status.h"
#include "cli/locale_separators.h"
#include "cli/messages.h"
#include "cli/number_argument.h"
#include "cli/options.h"
#include "cli/quantity_conversion.h"
#include "quantities/typed_names.h"

namespace vantile::cli {
namespace {

// --exact and --compare exclude each other; when neither is given, the table's values are printed.
Values values_option(const Options& options, i18n::Language language) {
    const bool exact = options.flag("--exact");
    const bool compare = options.flag("--compare");
    if (exact && compare) throw UsageError(messages::kExactWithCompare.in(language));
    return exact ? Values::exact : compare ? Values::compare : Values::table;
}

// These are the upper bounds of --fraction denominators and --sig digits; 17 significant digits
// are enough to write any double so that it reads back as the same value.
constexpr int kLargestFraction = 64;
constexpr int kMostSignificantDigits = 17;

// A whole number option's value, when it is given and lies in [lowest, highest].
std::optional<int> whole_option(std::string_view text, int lowest, int highest) {
    int value = 0;
    // from_chars accepts no spaces and no leading '+', and the whole text must be used. So "8x",
    // "" and a number beyond int all give nullopt, just as a value outside [lowest, highest] does.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

// --fraction N: a power of two from 2 to 64.
std::optional<int> fraction_option(const Options& options, i18n::Language language) {
    const auto text = options.value("--fraction");
    if (!text) return std::nullopt;
    const auto denominator = whole_option(*text, 2, kLargestFraction);
    // n & (n - 1) clears the lowest set bit, so it is zero only for a power of two: 8 & 7 == 0,
    // but 12 & 11 == 8. Within 2..64 this leaves 2, 4, 8, 16, 32 and 64.
    if (!denominator || (*denominator & (*denominator - 1)) != 0) {
        throw UsageError(messages::kFractionTakes.in(language));
    }
    return denominator;
}

// Three arguments that may be VALUE FROM TO: a FROM and a TO of one unit each.
bool may_be_value_from_to(std::span<const std::string_view> positional, const Output& output) {
    // A --fraction format, or a third argument that is_unit_list accepts, rules out VALUE FROM TO,
    // which converts to one unit.
    return positional.size() == 3 && !output.fraction && !is_unit_list(positional[2]);
}

// VALUE FROM TO as before: a plain number, or the digits of a number system.
bool is_value_from_to(std::span<const std::string_view> positional, const Output& output) {
    if (!may_be_value_from_to(positional, output)) return false;
    // A VALUE that reads as a number settles it. Otherwise it counts only when both units are
    // number systems, whose digits need not be a plain number.
    if (number_argument_value(positional[0], output.decimal_separator)) return true;
    const auto& systems = quantities::category(quantities::CategoryId::number_systems);
    return quantities::find_typed(systems, positional[1]) &&
           quantities::find_typed(systems, positional[2]);
}

// The arguments before TO, as one quantity.
std::string joined_quantity(std::span<const std::string_view> positional) {
    std::string text;
    // The loop stops before the last argument, TO: "5" "ft" "3" "in" "cm" gives "5 ft 3 in".
    for (std::size_t i = 0; i + 1 < positional.size(); ++i) {
        if (i > 0) text += ' ';
        text += positional[i];
    }
    return text;
}

}  // namespace

int run_convert(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err) {
    const i18n::Language language = command_language(arguments);
    const Options options(arguments,
                          {{"--batch"},
                           {"--repr"},
                           {"--exact"},
                           {"--compare"},
                           {"--category", true},
                           {"--decimals", true},
                           {"--fraction", true},
                           {"--sig", true},
                           {"--locale", true},
                           {"--lang", true}},
                          language);
    Output output;
    output.language = language;
    output.repr = options.flag("--repr");
    output.values = values_option(options, language);
    const bool batch = options.flag("--batch");
    const auto category = options.value("--category");
    // --decimals takes exactly one digit, so "10", "-1" and "" are refused.
    if (const auto decimals = options.value("--decimals")) {
        if (decimals->size() != 1 || (*decimals)[0] < '0' || (*decimals)[0] > '9') {
            throw UsageError(messages::kDecimalsTakes.in(language));
        }
        output.decimals = (*decimals)[0] - '0';
    }
    if (output.repr && output.decimals) {
        throw UsageError(messages::kReprWithDecimals.in(language));
    }
    output.fraction = fraction_option(options, language);
    if (const auto sig = options.value("--sig")) {
        output.significant = whole_option(*sig, 1, kMostSignificantDigits);
        if (!output.significant) throw UsageError(messages::kSigTakes.in(language));
    }
    // At most one of --repr, --decimals, --sig and --fraction may be given. --repr with --decimals
    // is refused above, and every other pair is refused here.
    if ((output.fraction || output.significant) &&
        (output.repr || output.decimals || (output.fraction && output.significant))) {
        throw UsageError(messages::kOneFormatOnly.in(language));
    }
    const auto locale = options.value("--locale");
    // --locale names the separators; without it they come from the environment, with the locale
    // data tried first.
    output.separators = locale
                            ? separators_of_locale(*locale, SeparatorSource::locale_data, language)
                            : environment_separators(SeparatorSource::locale_data);
    // VALUE is read with the decimal separator the result is written with, and ".".
    output.decimal_separator = output.separators.decimal;
    const auto& positional = options.positional();
    // The batch reads its conversions from `in`, so a category or positional arguments are
    // refused.
    if (batch) {
        if (category) throw UsageError(messages::kBatchWithCategory.in(language));
        if (!positional.empty()) throw UsageError(messages::kBatchWithArguments.in(language));
        return run_batch(in, out, err, output);
    }
    // A single argument is refused, and so are two arguments whose first is a number, which is a
    // VALUE lacking FROM or TO. Two other arguments can be a quantity and its target.
    if (positional.size() < 2 || (positional.size() == 2 &&
                                  number_argument_value(positional[0], output.decimal_separator))) {
        throw UsageError(messages::kConvertTakes.in(language));
    }
    const quantities::Category* chosen =
        category ? &category_argument(*category, language) : nullptr;
    // Arguments that are not clearly VALUE FROM TO are tried as a quantity first.
    if (!is_value_from_to(positional, output)) {
        std::string result;
        const auto reason =
            append_quantity(result, joined_quantity(positional), positional.back(), chosen, output);
        // Three arguments that are no quantity either keep the reasons of VALUE FROM TO, unless
        // VALUE is written as a fraction.
        if (!reason) {
            out << result << '\n';
            return kDone;
        }
        // In the other cases control falls through, so that pair_in, pair_of or converted throw
        // the reason that VALUE FROM TO has.
        if (!may_be_value_from_to(positional, output) ||
            positional[0].find('/') != std::string_view::npos) {
            throw UsageError(*reason);
        }
    }
    // With --category, both units are looked up only in that category; otherwise pair_of needs the
    // one category that has both.
    const Pair pair = chosen ? pair_in(*chosen, positional[1], positional[2], language)
                             : pair_of(positional[1], positional[2], language);
    out << converted(pair, positional[0], output) << '\n';
    return kDone;
}

}  // namespace vantile::cli
