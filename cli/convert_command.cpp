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
#include "cli/line_reader.h"
#include "cli/locale_separators.h"
#include "cli/number_argument.h"
#include "cli/options.h"
#include "cli/printable_quote.h"
#include "core/display_format.h"
#include "numbers/number_systems.h"
#include "quantities/quantity.h"
#include "runtime/general_number_text.h"
#include "runtime/shortest_text.h"

namespace vantile::cli {
namespace {

struct Output {
    bool repr = false;
    std::optional<int> decimals;
    runtime::Separators separators;
};

std::string render(double value, const Output& output) {
    if (!std::isfinite(value)) throw UsageError("result too large for a double");
    if (output.repr) return runtime::shortest_round_trip(value);
    if (output.decimals) return *core::display_text(value, *output.decimals, output.separators);
    std::string text = runtime::general_number_text(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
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

// The category that has both units; an error when none or more than one has them.
const quantities::Category& category_of_pair(std::string_view from, std::string_view to) {
    std::vector<const quantities::Category*> found;
    for (const auto& category : quantities::categories()) {
        if (category.find(from) && category.find(to)) found.push_back(&category);
    }
    if (found.size() == 1) return *found.front();
    if (found.empty()) {
        for (std::string_view name : {from, to}) {
            bool known = false;
            for (const auto& category : quantities::categories())
                known = known || category.find(name);
            if (!known) throw UsageError("unknown unit " + printable_quote(name));
        }
        throw UsageError("no category has both " + printable_quote(from) + " and " +
                         printable_quote(to));
    }
    std::string list;
    for (const auto* category : found) {
        list += (list.empty() ? "" : ", ") + std::to_string(category->number) + " (" +
                std::string(category->routine) + ")";
    }
    throw UsageError(printable_quote(from) + " and " + printable_quote(to) +
                     " are units of several categories: " + list + "; choose one with --category");
}

// Whole numbers between the number systems, with the converter's limits. As in the window, a
// decimal value is copied unchanged to a decimal target, and digits are copied as they are to
// a target of their own system. Unlike the window, a value below 1 is refused.
std::string convert_number_system(std::string_view value, std::string_view from,
                                  std::string_view to, const Output& output) {
    using numbers::NumberSystem;
    using Outcome = numbers::NumberConversion::Outcome;
    const auto source = *numbers::number_system_of(from);
    const auto target = *numbers::number_system_of(to);
    const double decimal = source == NumberSystem::decimal ? parse_number_argument(value) : 0;
    const auto result = numbers::convert_number(decimal, value, source, target);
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

std::string convert_one(const quantities::Category& category, std::string_view value,
                        std::string_view from, std::string_view to, const Output& output) {
    for (std::string_view name : {from, to}) {
        if (!category.find(name)) {
            throw UsageError(printable_quote(name) + " is not a unit of category " +
                             std::to_string(category.number) + " (" +
                             std::string(category.routine) + ")");
        }
    }
    if (category.number == quantities::kNumberSystems)
        return convert_number_system(value, from, to, output);
    const auto result = quantities::convert(category, from, to, parse_number_argument(value));
    return render(*result, output);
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
    return convert_one(category_argument(fields[0]), fields[1], fields[2], fields[3], output);
}

// One output line per input line, empty where there is no result; the reason goes to `err`
// with the line's number, and the next line is read.
int run_batch(std::istream& in, std::ostream& out, std::ostream& err, const Output& output) {
    LineReader lines(in);
    std::string line;
    for (auto status = lines.next(line); status != LineReader::Status::end;
         status = lines.next(line)) {
        std::string result;
        std::string reason;
        if (status == LineReader::Status::too_long) {
            reason = "longer than " + std::to_string(kLongestLine) + " bytes";
        } else {
            try {
                result = convert_line(line, output);
            } catch (const UsageError& error) {
                reason = error.what();
            }
        }
        out << result << '\n';
        if (!reason.empty()) {
            out.flush();  // keeps results and messages in order on a terminal
            err << "vantile-cli: line " << lines.number() << ": " << reason << '\n';
        }
    }
    return 0;
}

}  // namespace

int run_convert(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err) {
    const Options options(
        arguments,
        {{"--batch"}, {"--repr"}, {"--category", true}, {"--decimals", true}, {"--locale", true}});
    Output output;
    output.repr = options.flag("--repr");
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
    output.separators = locale ? separators_of_locale(*locale) : environment_separators();
    const auto& positional = options.positional();
    if (batch) {
        if (category) throw UsageError("--batch takes the category from each line, not --category");
        if (!positional.empty()) throw UsageError("--batch reads its conversions from stdin");
        return run_batch(in, out, err, output);
    }
    if (positional.size() != 3) throw UsageError("convert takes VALUE FROM TO");
    const auto& chosen =
        category ? category_argument(*category) : category_of_pair(positional[1], positional[2]);
    out << convert_one(chosen, positional[0], positional[1], positional[2], output) << '\n';
    return 0;
}

}  // namespace vantile::cli
