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

// Whole numbers of every unit but the last, largest first, and the rest in the last; with
// --fraction the value is first rounded to the nearest fraction, so a rounding that reaches a
// whole unit carries into the units before.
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
    double rest = std::abs(value.total);
    if (output.fraction) rest = std::round(rest * *output.fraction) / *output.fraction;
    const std::size_t start = text.size();
    if (std::signbit(value.total) && rest != 0) text += '-';
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const double count = std::floor(rest / value.sizes[i]);
        rest = std::max(0.0, rest - count * value.sizes[i]);
        append_whole(text, count);
        text += ' ';
        text += names[i];
        text += ' ';
    }
    if (output.fraction) {
        append_fraction(text, rest, *output.fraction);
    } else if (!append_rendered(text, rest, output)) {
        text.resize(start);
        return too_large();
    }
    if (named) {
        text += ' ';
        text += names.back();
    }
    return std::nullopt;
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
    if (output.values == Values::compare) return messages::kCompareTakes.in(output.language);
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
    const auto last = units.units.back();
    const auto pair_to_last = [&](quantities::TypedUnit from) {
        return Pair{units.category, from, last};
    };
    const bool exact = output.values == Values::exact;
    InLastUnit value{0, {}};
    Fraction exact_total;
    for (std::size_t i = 0; i < parsed.parts.size(); ++i) {
        const auto& part = parsed.parts[i];
        double decimal = 0;
        if (!part.decimal.empty()) {
            const auto number = number_argument_value(part.decimal, output.decimal_separator);
            if (!number) return malformed_number(part.decimal, output.language);
            decimal = *number;
        }
        if (!std::isfinite(decimal)) return messages::kResultTooLarge.in(output.language);
        const quantities::Ratio fraction{part.numerator, part.denominator};
        const Pair pair = pair_to_last(units.units[i]);
        if (exact) {
            exact_total =
                exact_total + exact_in_target(pair, Fraction(decimal) + Fraction(fraction));
        } else {
            value.total += table_result(pair, decimal + fraction.approximate());
        }
    }
    if (exact) value.total = exact_total.nearest_double();
    if (parsed.negative) value.total = -value.total;
    for (std::size_t i = parsed.parts.size(); i + 1 < units.units.size(); ++i) {
        const Pair pair = pair_to_last(units.units[i]);
        value.sizes.push_back(exact ? exact_result(pair, 1) : table_result(pair, 1));
    }
    return append_split(result, value, targets, output);
}

}  // namespace vantile::cli
