#include "cli/convert_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/exit_status.h"
#include "cli/line_reader.h"
#include "cli/locale_separators.h"
#include "cli/number_argument.h"
#include "cli/number_digits.h"
#include "cli/options.h"
#include "cli/printable_quote.h"
#include "core/display_format.h"
#include "numbers/number_systems.h"
#include "quantities/number_system_units.h"
#include "quantities/quantity.h"
#include "quantities/typed_names.h"
#include "runtime/general_number_text.h"
#include "runtime/shortest_text.h"

namespace vantile::cli {
namespace {

// Which values a conversion prints: the table's, the physical definitions', or both.
enum class Values { table, exact, compare };

struct Output {
    bool repr = false;
    std::optional<int> decimals;
    runtime::Separators separators;
    std::string_view decimal_separator = ".";  // besides ".", in VALUE
    Values values = Values::table;
};

std::string render(double value, const Output& output) {
    if (!std::isfinite(value)) throw UsageError("result too large for a double");
    if (output.repr) return runtime::shortest_round_trip(value);
    if (output.decimals) return *core::display_text(value, *output.decimals, output.separators);
    std::string text = runtime::general_number_text(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// The relative difference of the table's value from the exact one, with three digits.
std::string relative_difference(double table, double exact) {
    const double difference = exact == table ? 0 : std::abs(table - exact) / std::abs(exact);
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), difference,
                                   std::chars_format::scientific, 2)
                         .ptr;
    return std::string(text.data(), end);
}

const quantities::Category& category_argument(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < 1 ||
        number > quantities::kCategoryCount) {
        throw UsageError("unknown category " + printable_quote(text) + " (1 to 12)");
    }
    return quantities::category(number);
}

std::string category_label(const quantities::Category& category) {
    return std::to_string(category.number) + " (" + std::string(category.routine) + ")";
}

// "; did you mean 'a', 'b' or 'c'?" for the names of `categories` nearest to `name`, or nothing.
std::string did_you_mean(std::span<const quantities::Category> categories, std::string_view name) {
    const auto near = quantities::suggestions(categories, name);
    std::string text;
    for (std::size_t i = 0; i < near.size(); ++i) {
        text += (i == 0 ? "; did you mean " : i + 1 == near.size() ? " or " : ", ");
        text += printable_quote(near[i]);
    }
    return text.empty() ? text : text + "?";
}

// A pair of units found in one category.
struct Pair {
    const quantities::Category* category;
    quantities::TypedUnit from;
    quantities::TypedUnit to;
};

Pair pair_in(const quantities::Category& category, std::string_view from, std::string_view to) {
    const auto source = quantities::find_typed(category, from);
    const auto target = quantities::find_typed(category, to);
    for (const auto& [unit, name] : {std::pair{source, from}, std::pair{target, to}}) {
        if (!unit) {
            throw UsageError(printable_quote(name) + " is not a unit of category " +
                             category_label(category) + did_you_mean({&category, 1}, name));
        }
    }
    return {&category, *source, *target};
}

// The one category that has both units; an error that lists the candidates when several have
// them, and suggestions for a name no category knows.
Pair pair_of(std::string_view from, std::string_view to) {
    std::vector<Pair> found;
    for (const auto& category : quantities::categories()) {
        const auto source = quantities::find_typed(category, from);
        const auto target = quantities::find_typed(category, to);
        if (source && target) found.push_back({&category, *source, *target});
    }
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        for (std::string_view name : {from, to}) {
            const bool known = std::any_of(
                quantities::categories().begin(), quantities::categories().end(),
                [name](const auto& category) { return quantities::find_typed(category, name); });
            if (!known) {
                throw UsageError("unknown unit " + printable_quote(name) +
                                 did_you_mean(quantities::categories(), name));
            }
        }
        throw UsageError("no category has both " + printable_quote(from) + " and " +
                         printable_quote(to));
    }
    std::string list;
    for (const Pair& pair : found) {
        list += (list.empty() ? "" : ", ") + category_label(*pair.category);
    }
    throw UsageError(printable_quote(from) + " and " + printable_quote(to) +
                     " are units of several categories: " + list + "; choose one with --category");
}

numbers::NumberSystem number_system(const Pair& pair, const quantities::TypedUnit& unit) {
    return *quantities::number_system_of(pair.category->units[unit.position].names[0]);
}

// Whole numbers between the number systems, with the converter's limits. As in the window, a
// decimal value is copied unchanged to a decimal target, and digits are copied as they are to
// a target of their own system. Unlike the window, hexadecimal and binary digits are checked,
// and a value below 1 is refused.
std::string convert_number_system(std::string_view value, const Pair& pair, const Output& output) {
    using numbers::NumberSystem;
    using Outcome = numbers::NumberConversion::Outcome;
    if (output.values == Values::compare) {
        throw UsageError("--compare has no table to compare for the number systems");
    }
    const auto source = number_system(pair, pair.from);
    const auto target = number_system(pair, pair.to);
    const bool decimal = source == NumberSystem::decimal;
    const double decimal_value =
        decimal ? parse_number_argument(value, output.decimal_separator) : 0;
    const std::string digits =
        decimal ? std::string(value) : checked_digits(value, source, output.decimal_separator);
    const auto result = numbers::convert_number(decimal_value, digits, source, target);
    switch (result.outcome) {
        case Outcome::value:
            return render(result.value, output);
        case Outcome::too_large:
            throw UsageError("value too large");
        case Outcome::digits:
            if (source == target || !result.digits.empty()) return result.digits;
            break;
        case Outcome::no_number:
            break;
    }
    throw UsageError("no positive whole number in " + printable_quote(value));
}

std::string convert_pair(const Pair& pair, std::string_view value, const Output& output) {
    const auto& category = *pair.category;
    if (category.number == quantities::kNumberSystems) {
        return convert_number_system(value, pair, output);
    }
    double input = parse_number_argument(value, output.decimal_separator);
    if (pair.from.times != 1) input *= pair.from.times;
    auto in_target = [&pair](double result) {
        return pair.to.times == 1 ? result : result / pair.to.times;
    };
    const auto from = pair.from.position;
    const auto to = pair.to.position;
    if (output.values == Values::table) {
        return render(in_target(*quantities::convert_at(category, from, to, input)), output);
    }
    const double exact = in_target(*quantities::convert_physically(category, from, to, input));
    if (output.values == Values::exact) return render(exact, output);
    const double table = in_target(*quantities::convert_at(category, from, to, input));
    return render(table, output) + '\t' + render(exact, output) + '\t' +
           relative_difference(table, exact);
}

// One batch line: CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO. The tabs are counted before any field is
// taken, so a line of many tabs costs no memory.
std::string convert_line(std::string_view line, const Output& output) {
    constexpr std::size_t kFields = 4;
    const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    if (tabs != kFields - 1) {
        throw UsageError("CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, found " +
                         std::to_string(tabs + 1) + (tabs == 0 ? " field" : " fields"));
    }
    std::array<std::string_view, kFields> fields;
    for (auto& field : fields) {
        const auto tab = line.find('\t');
        field = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    const auto pair = pair_in(category_argument(fields[0]), fields[2], fields[3]);
    return convert_pair(pair, fields[1], output);
}

// One output line per input line, empty where there is no result; the reason goes to `err`
// with the line's number, and the next line is read. kFailed when any line had no result. Stops
// at the first line whose output could not be written.
int run_batch(std::istream& in, std::ostream& out, std::ostream& err, const Output& output) {
    LineReader lines(in);
    std::string line;
    int status = kDone;
    for (auto read = lines.next(line); read != LineReader::Status::end; read = lines.next(line)) {
        std::string result;
        std::string reason;
        if (read == LineReader::Status::too_long) {
            reason = "longer than " + std::to_string(kLongestLine) + " bytes";
        } else {
            try {
                result = convert_line(line, output);
            } catch (const UsageError& error) {
                reason = error.what();
            }
        }
        out << result << '\n';
        if (!reason.empty()) out.flush();  // keeps results and messages in order on a terminal
        require_written(out);
        if (!reason.empty()) {
            err << "vantile-cli: line " << lines.number() << ": " << reason << '\n';
            status = kFailed;
        }
    }
    return status;
}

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
    out << convert_pair(pair, positional[0], output) << '\n';
    return kDone;
}

}  // namespace vantile::cli
