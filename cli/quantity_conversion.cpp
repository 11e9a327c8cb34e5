#include "cli/quantity_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <vector>

#include "cli/cli_error.h"
#include "cli/messages.h"
#include "cli/number_argument.h"
#include "cli/printable_quote.h"
#include "quantities/exact_fraction.h"
#include "quantities/quantity_text.h"

namespace vantile::cli {
namespace {

using quantities::Fraction;

constexpr char kListSeparator = '+';

// What the quantity grammar found wrong, in words, with the bound it names.
struct ProblemWords {
    quantities::QuantityProblem problem;
    const MessageText& words;
    std::size_t bound = 0;
};
constexpr ProblemWords kProblemWords[] = {
    {quantities::QuantityProblem::number_expected, messages::kNumberExpected},
    {quantities::QuantityProblem::unit_name_expected, messages::kUnitNameExpected},
    {quantities::QuantityProblem::denominator_missing, messages::kDenominatorMissing},
    {quantities::QuantityProblem::fraction_too_long, messages::kFractionTooLong,
     quantities::kMostFractionDigits},
    {quantities::QuantityProblem::zero_denominator, messages::kZeroDenominator},
    {quantities::QuantityProblem::too_many_amounts, messages::kTooManyAmounts,
     quantities::kMostAmounts},
};

std::vector<std::string_view> listed_units(std::string_view to) {
    std::vector<std::string_view> units;
    while (true) {
        const auto plus = to.find(kListSeparator);
        units.push_back(to.substr(0, plus));
        if (plus == std::string_view::npos) return units;
        to.remove_prefix(plus + 1);
    }
}

// A sum or a list only makes sense where the units are proportional: not for temperatures.
bool has_offsets(const quantities::Category& category) {
    return std::any_of(category.units.begin(), category.units.end(),
                       [](const quantities::Unit& unit) { return unit.physical.offset.numerator; });
}

// The word where a unit name was expected: up to the next blank or digit.
std::string_view word_at(std::string_view rest) {
    const auto end = std::find_if(rest.begin(), rest.end(), [](char c) {
        return c == ' ' || c == '\t' || (c >= '0' && c <= '9');
    });
    return rest.substr(0, static_cast<std::size_t>(end - rest.begin()));
}

// Why the text is no quantity and where; where a unit name was expected, the names nearest to
// the word there, of the category chosen or of all.
std::string malformed_quantity(std::string_view text, const quantities::QuantityText& parsed,
                               const quantities::Category* category, i18n::Language language) {
    const auto found = std::find_if(
        std::begin(kProblemWords), std::end(kProblemWords),
        [&parsed](const ProblemWords& each) { return each.problem == parsed.problem; });
    const std::string problem = found->words.in(language, {std::to_string(found->bound)});
    const std::string_view rest = text.substr(parsed.problem_at);
    std::string suggestions;
    if (parsed.problem == quantities::QuantityProblem::unit_name_expected) {
        const auto categories = category ? std::span(category, 1) : quantities::categories();
        suggestions = did_you_mean(categories, word_at(rest), language);
    }
    if (rest.empty()) {
        return messages::kMalformedQuantityAtTheEnd.in(language, {printable_quote(text), problem});
    }
    return messages::kMalformedQuantity.in(
               language, {printable_quote(text), problem, printable_quote(rest)}) +
           suggestions;
}

// A value in the last unit of the list, and each other unit's size in that unit.
struct InLastUnit {
    double total;
    std::vector<double> sizes;
};

void append_whole(std::string& text, double whole) {
    char digits[400];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0).ptr;
    text.append(digits, end);
}

// The last part as a whole number and a fraction of `denominator`ths, reduced: "10 7/8", "7/8",
// "0".
void append_fraction(std::string& text, double value, int denominator) {
    const double whole = std::floor(value);
    auto numerator = static_cast<int>(std::lround((value - whole) * denominator));
    if (whole != 0 || numerator == 0) append_whole(text, whole);
    if (numerator == 0) return;
    const int common = std::gcd(numerator, denominator);
    if (whole != 0) text += ' ';
    text += std::to_string(numerator / common) + '/' + std::to_string(denominator / common);
}

// Whole numbers of every unit but the last, largest first, and the rest in the last.
struct Split {
    std::vector<double> counts;
    double rest;
};

Split split(double magnitude, std::span<const double> sizes) {
    Split parts{{}, magnitude};
    for (const double size : sizes) {
        const double count = std::floor(parts.rest / size);
        parts.rest = std::max(0.0, parts.rest - count * size);
        parts.counts.push_back(count);
    }
    return parts;
}

// Whole numbers of every unit but the last, largest first, and the rest in the last. The rest
// is rounded as it is printed first, to the nearest fraction with --fraction, and a rounding
// that reaches a whole unit before it carries into the units before: never "5 ft 12 in".
std::optional<std::string> append_split(std::string& text, const InLastUnit& value,
                                        std::span<const std::string_view> names,
                                        const Output& output) {
    const auto too_large = [&output] { return messages::kResultTooLarge.in(output.language); };
    if (!std::isfinite(value.total)) return too_large();
    const bool named = names.size() > 1;
    if (!named && !output.fraction) {
        if (append_rendered(text, value.total, output)) return std::nullopt;
        return too_large();
    }
    double magnitude = std::abs(value.total);
    if (output.fraction) magnitude = std::round(magnitude * *output.fraction) / *output.fraction;
    Split parts = split(magnitude, value.sizes);
    if (!output.fraction && !value.sizes.empty()) {
        const double printed = printed_value(parts.rest, output);
        if (printed >= value.sizes.back()) {
            double carried = printed;
            for (std::size_t i = 0; i < parts.counts.size(); ++i) {
                carried += parts.counts[i] * value.sizes[i];
            }
            parts = split(carried, value.sizes);
        }
    }
    const std::size_t start = text.size();
    if (std::signbit(value.total) && magnitude != 0) text += '-';
    for (std::size_t i = 0; i < parts.counts.size(); ++i) {
        append_whole(text, parts.counts[i]);
        text += ' ';
        text += names[i];
        text += ' ';
    }
    if (output.fraction) {
        append_fraction(text, parts.rest, *output.fraction);
    } else if (!append_rendered(text, parts.rest, output)) {
        text.resize(start);
        return too_large();
    }
    if (named) {
        text += ' ';
        text += names.back();
    }
    return std::nullopt;
}

// An amount as written: a decimal and a fraction added to it.
struct Amount {
    double decimal;
    quantities::Ratio fraction;
};

// The amounts, each of its unit, summed in the last unit of the list, and each unit of the list
// but the last as a size in it: by the table, or through the definitions exactly.
InLastUnit in_last_unit(std::span<const Amount> amounts, bool negative, const Units& units,
                        bool exact) {
    const auto last = units.units.back();
    const auto pair_to_last = [&](quantities::TypedUnit from) {
        return Pair{units.category, from, last};
    };
    InLastUnit value{0, {}};
    Fraction exact_total;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const Pair pair = pair_to_last(units.units[i]);
        if (exact) {
            exact_total = exact_total + exact_in_target(pair, Fraction(amounts[i].decimal) +
                                                                  Fraction(amounts[i].fraction));
        } else {
            value.total +=
                table_result(pair, amounts[i].decimal + amounts[i].fraction.approximate());
        }
    }
    if (exact) value.total = exact_total.nearest_double();
    if (negative) value.total = -value.total;
    for (std::size_t i = amounts.size(); i + 1 < units.units.size(); ++i) {
        const Pair pair = pair_to_last(units.units[i]);
        value.sizes.push_back(exact ? exact_result(pair, 1) : table_result(pair, 1));
    }
    return value;
}

}  // namespace

bool is_unit_list(std::string_view to) {
    return to.find(kListSeparator) != std::string_view::npos;
}

std::optional<std::string> append_quantity(std::string& result, std::string_view text,
                                           std::string_view to,
                                           const quantities::Category* category,
                                           const Output& output) {
    const auto parsed = quantities::parse_quantity(text, output.decimal_separator);
    if (parsed.problem != quantities::QuantityProblem::none) {
        return malformed_quantity(text, parsed, category, output.language);
    }
    std::vector<std::string_view> names;
    for (const auto& part : parsed.parts) names.push_back(part.unit);
    const auto targets = listed_units(to);
    names.insert(names.end(), targets.begin(), targets.end());
    Units units;
    try {
        units = units_of(names, category, output.language);
    } catch (const UsageError& error) {
        return std::string(error.what());
    }
    if ((parsed.parts.size() > 1 || targets.size() > 1) && has_offsets(*units.category)) {
        return messages::kSumOfTemperatures.in(output.language);
    }
    std::vector<Amount> amounts;
    for (const auto& part : parsed.parts) {
        Amount amount{0, {part.numerator, part.denominator}};
        if (!part.decimal.empty()) {
            const auto number = number_argument_value(part.decimal, output.decimal_separator);
            if (!number) return malformed_number(part.decimal, output.language);
            amount.decimal = *number;
        }
        if (!std::isfinite(amount.decimal)) return messages::kResultTooLarge.in(output.language);
        amounts.push_back(amount);
    }
    const auto in_last = [&](bool exact) {
        return in_last_unit(amounts, parsed.negative, units, exact);
    };
    if (output.values != Values::compare) {
        return append_split(result, in_last(output.values == Values::exact), targets, output);
    }
    // Both values split as the list asks, and how far apart they are before any rounding.
    const InLastUnit table = in_last(false);
    const InLastUnit exact = in_last(true);
    const std::size_t start = result.size();
    auto reason = append_split(result, table, targets, output);
    if (!reason) {
        result += '\t';
        reason = append_split(result, exact, targets, output);
    }
    if (reason) {
        result.resize(start);
        return reason;
    }
    result += '\t';
    result += relative_difference(table.total, exact.total);
    return std::nullopt;
}

}  // namespace vantile::cli
