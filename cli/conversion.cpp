/*
 * Resolves unit names into a Pair (category, source and target unit) and turns values into
 * conversion results, or into the reason there is none. pair_in resolves names within a given
 * category, and pair_of and units_of search all categories. Unknown or ambiguous names become a
 * UsageError with suggestions. append_converted computes the table result, the exact Fraction
 * result, or both with their relative difference, and renders each with append_rendered as Output
 * asks. The number systems take their own path through numbers::convert_number. Appending
 * functions return the reason instead of throwing, so that a batch can carry on.
 */
#include "cli/conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/category_names.h"
#include "cli/cli_error.h"
#include "cli/messages.h"
#include "cli/number_argument.h"
#include "cli/number_digits.h"
#include "cli/printable_quote.h"
#include "cli/result_text.h"
#include "numbers/number_systems.h"
#include "quantities/number_system_units.h"
#include "quantities/quantity.h"
#include "runtime/display_text.h"
#include "runtime/general_number_text.h"
#include "runtime/shortest_text.h"

namespace vantile::cli {

// The first option set wins, in the order repr, decimals, significant, plain. An infinite or NaN
// value appends nothing and returns false, which callers report as a result too large.
bool append_rendered(std::string& text, double value, const Output& output) {
    if (!std::isfinite(value)) return false;
    if (output.repr) {
        text += runtime::shortest_round_trip(value);
    } else if (output.decimals) {
        text += *runtime::display_text(value, *output.decimals, output.separators);
    } else if (output.significant) {
        text += significant_text(value, *output.significant);
    } else {
        append_plain_number_text(text, value);
    }
    return true;
}

// Gives the value as it is printed. For example, 1234.5678 with 2 decimals, thousands "," and
// decimal "." prints "1,234.57", loses the ",", and parses as 1234.57. A value that cannot be
// rendered comes back unchanged, and so does one from_chars fails on, because `printed` starts as
// the value.
double printed_value(double value, const Output& output) {
    std::string text;
    if (!append_rendered(text, value, output)) return value;
    if (output.decimals) {
        // The result display's separators, read back as the C locale writes numbers.
        const runtime::Separators& separators = output.separators;
        if (!separators.thousands.empty()) {
            // The search restarts at `at`, because erase has shifted the rest of the text onto it.
            for (auto at = text.find(separators.thousands); at != std::string::npos;
                 at = text.find(separators.thousands, at)) {
                text.erase(at, separators.thousands.size());
            }
        }
        // Overwritten and shortened in place: GCC 12 at -O3 reads replace() here as an
        // overlapping copy (-Wrestrict) that cannot happen.
        const std::size_t decimal_size = separators.decimal.size();
        // Only the first decimal separator is changed: its first byte becomes '.' and any further
        // bytes of a longer separator are erased.
        if (const auto at = text.find(separators.decimal);
            decimal_size > 0 && at != std::string::npos) {
            text[at] = '.';
            text.erase(at + 1, decimal_size - 1);
        }
    }
    double printed = value;
    std::from_chars(text.data(), text.data() + text.size(), printed);
    return printed;
}

// The difference is taken relative to the exact value and written in scientific form with two
// decimals. For example, table 1.0001 and exact 1 give "1.00e-04", and equal values give
// "0.00e+00".
std::string relative_difference(double table, double exact) {
    const double difference = exact == table ? 0 : std::abs(table - exact) / std::abs(exact);
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), difference,
                                   std::chars_format::scientific, 2)
                         .ptr;
    return std::string(text.data(), end);
}

namespace {

// "N (routine)", used wherever a message lists categories.
std::string category_label(const quantities::Category& category) {
    return std::to_string(category.number) + " (" + std::string(category.routine) + ")";
}

}  // namespace

// Each suggestion is quoted and the set is joined by one_of. The result is empty when nothing is
// near, so the message then carries no hint.
std::string did_you_mean(std::span<const quantities::Category> categories, std::string_view name,
                         i18n::Language language) {
    std::vector<std::string> near;
    for (const std::string_view each : quantities::suggestions(categories, name)) {
        near.push_back(printable_quote(each));
    }
    if (near.empty()) return {};
    return messages::kDidYouMean.in(language, {one_of(near, language)});
}

namespace {

std::string not_in_category(std::string_view name, const quantities::Category& category,
                            i18n::Language language) {
    return messages::kNotInCategory.in(language, {printable_quote(name), category_label(category),
                                                  did_you_mean({&category, 1}, name, language)});
}

std::string unknown_unit(std::string_view name, i18n::Language language) {
    return messages::kUnknownUnit.in(
        language, {printable_quote(name), did_you_mean(quantities::categories(), name, language)});
}

// Names that only the two capacities share, which mean the liquid one.
template <class Found>
bool only_liquid_and_dry(const std::vector<Found>& found) {
    // `found` follows the catalogue's order, in which liquid capacity comes before dry capacity,
    // so only that order is checked.
    return found.size() == 2 && found[0].category->is(kSharedNamesMean) &&
           found[1].category->is(kSharedNamesAlsoIn);
}

// The first name of the unit names its system. The optional is dereferenced unchecked, so every
// unit of this category must have such a name.
numbers::NumberSystem number_system(const Pair& pair, const quantities::TypedUnit& unit) {
    return *quantities::number_system_of(pair.category->units[unit.position].names[0]);
}

// Whole numbers between the number systems, with the converter's limits, appended to `text`;
// the reason when there is no result. As in the window, a decimal value is copied unchanged to
// a decimal target, and digits are copied as they are to a target of their own system. Unlike
// the window, hexadecimal and binary digits are checked, and a value below 1 is refused.
std::optional<std::string> append_number_system(std::string& text, std::string_view value,
                                                const Pair& pair, const Output& output) {
    using numbers::NumberSystem;
    using Outcome = numbers::NumberConversion::Outcome;
    // Comparing table and exact results is refused for the number systems before the value is
    // read.
    if (output.values == Values::compare) {
        return messages::kCompareNumberSystems.in(output.language);
    }
    const auto source = number_system(pair, pair.from);
    const auto target = number_system(pair, pair.to);
    double decimal_value = 0;
    // For a decimal source, `digits` keeps the raw text. Any other source replaces it with the
    // checked digits, or returns their problem.
    CheckedDigits digits{std::string(value), std::nullopt};
    if (source == NumberSystem::decimal) {
        const auto number = number_argument_value(value, output.decimal_separator);
        if (!number) return malformed_number(value, output.language);
        decimal_value = *number;
    } else {
        digits = checked_digits(value, source, output.decimal_separator, output.language);
        if (digits.problem) return std::move(digits.problem);
    }
    const auto result = numbers::convert_number(decimal_value, digits.digits, source, target);
    switch (result.outcome) {
        case Outcome::value:
            if (append_rendered(text, result.value, output)) return std::nullopt;
            return messages::kResultTooLarge.in(output.language);
        case Outcome::too_large:
            return messages::kValueTooLarge.in(output.language);
        case Outcome::digits:
            // Empty digits between two different systems fall through, like no_number, to the
            // shared "no positive whole number" message.
            if (source == target || !result.digits.empty()) {
                text += result.digits;
                return std::nullopt;
            }
            break;
        case Outcome::no_number:
            break;
    }
    return messages::kNoPositiveWholeNumber.in(output.language, {printable_quote(value)});
}

}  // namespace

// Throws rather than returning a reason; the batch callers catch the UsageError and make it the
// line's message.
const quantities::Category& category_argument(std::string_view text, i18n::Language language) {
    const auto number = category_named(text);
    if (!number) {
        throw UsageError(messages::kUnknownCategory.in(
            language, {printable_quote(text), std::to_string(quantities::kCategoryCount)}));
    }
    return quantities::category(*number);
}

// Both names are looked up before either is checked, and a missing source is reported before a
// missing target.
Pair pair_in(const quantities::Category& category, std::string_view from, std::string_view to,
             i18n::Language language) {
    const auto source = quantities::find_typed(category, from);
    const auto target = quantities::find_typed(category, to);
    for (const auto& [unit, name] : {std::pair{source, from}, std::pair{target, to}}) {
        if (!unit) throw UsageError(not_in_category(name, category, language));
    }
    return {&category, *source, *target};
}

// Every category is tried, and the pair is decided by exactly one match or by the liquid and dry
// pair. With no match, a name that no category knows is reported first, from before to; if both
// names are known somewhere, no single category holds both. With several matches, all of them are
// listed.
Pair pair_of(std::string_view from, std::string_view to, i18n::Language language) {
    std::vector<Pair> found;
    for (const auto& category : quantities::categories()) {
        const auto source = quantities::find_typed(category, from);
        const auto target = quantities::find_typed(category, to);
        if (source && target) found.push_back({&category, *source, *target});
    }
    if (found.size() == 1 || only_liquid_and_dry(found)) return found.front();
    if (found.empty()) {
        for (std::string_view name : {from, to}) {
            const bool known = std::any_of(
                quantities::categories().begin(), quantities::categories().end(),
                [name](const auto& category) { return quantities::find_typed(category, name); });
            if (!known) throw UsageError(unknown_unit(name, language));
        }
        throw UsageError(messages::kNoCategoryHasBoth.in(
            language, {printable_quote(from), printable_quote(to)}));
    }
    std::string list;
    for (const Pair& pair : found) {
        list += (list.empty() ? "" : ", ") + category_label(*pair.category);
    }
    throw UsageError(messages::kPairInSeveralCategories.in(
        language, {printable_quote(from), printable_quote(to), list}));
}

Units units_of(std::span<const std::string_view> names, const quantities::Category* category,
               i18n::Language language) {
    // Stops at the first unknown name, so the size of the result is the index of that name.
    const auto units_in = [names](const quantities::Category& each) {
        std::vector<quantities::TypedUnit> units;
        for (const std::string_view name : names) {
            const auto unit = quantities::find_typed(each, name);
            if (!unit) break;
            units.push_back(*unit);
        }
        return units;
    };
    if (category) {
        auto units = units_in(*category);
        if (units.size() < names.size()) {
            throw UsageError(not_in_category(names[units.size()], *category, language));
        }
        return {category, std::move(units)};
    }
    std::vector<Units> found;
    for (const auto& each : quantities::categories()) {
        // The number systems are never offered for a list of units.
        if (each.is(quantities::CategoryId::number_systems)) continue;
        auto units = units_in(each);
        if (units.size() == names.size()) found.push_back({&each, std::move(units)});
    }
    if (found.size() == 1 || only_liquid_and_dry(found)) return std::move(found.front());
    if (found.empty()) {
        for (const std::string_view name : names) {
            // A name unknown everywhere is reported before the message that no category holds all
            // the names.
            if (!quantities::is_typed_name(name)) throw UsageError(unknown_unit(name, language));
        }
        std::string list;
        for (const std::string_view name : names) {
            list += (list.empty() ? "" : ", ") + printable_quote(name);
        }
        throw UsageError(messages::kNoCategoryHasAll.in(language, {list}));
    }
    std::string list;
    for (const Units& each : found) {
        list += (list.empty() ? "" : ", ") + category_label(*each.category);
    }
    throw UsageError(messages::kUnitsInSeveralCategories.in(language, {list}));
}

// Converts in double arithmetic through the category's conversion. A unit's `times` ratio
// multiplies the value on the way in and divides the result on the way out, and either step is
// skipped when the ratio is exactly 1/1. convert_at's result is dereferenced, so both positions
// must be valid in the category.
double table_result(const Pair& pair, double value) {
    if (pair.from.times.denominator != 1 || pair.from.times.numerator != 1) {
        value *= pair.from.times.approximate();
    }
    const double result =
        *quantities::convert_at(*pair.category, pair.from.position, pair.to.position, value);
    if (pair.to.times.denominator == 1 && pair.to.times.numerator == 1) return result;
    return result / pair.to.times.approximate();
}

// Follows the same path as table_result, but in Fraction arithmetic through the units' physical
// definitions. Nothing is rounded until exact_result calls nearest_double.
quantities::Fraction exact_in_target(const Pair& pair, const quantities::Fraction& value) {
    using quantities::Fraction;
    const auto& units = pair.category->units;
    const Fraction source = value * Fraction(pair.from.times);
    const Fraction target = quantities::physical_value_in(
        source, units[pair.from.position].physical, units[pair.to.position].physical);
    return target / Fraction(pair.to.times);
}

double exact_result(const Pair& pair, double value) {
    // Infinite and NaN values pass through without a Fraction ever being built.
    if (!std::isfinite(value)) return value;
    return exact_in_target(pair, quantities::Fraction(value)).nearest_double();
}

// The number systems get the raw text. Any other value is parsed once. Table or exact mode appends
// one number, and compare mode appends the table result, a tab, the exact result, a tab and their
// relative difference.
std::optional<std::string> append_converted(std::string& text, const Pair& pair,
                                            std::string_view value, const Output& output) {
    if (pair.category->is(quantities::CategoryId::number_systems)) {
        return append_number_system(text, value, pair, output);
    }
    const auto number = number_argument_value(value, output.decimal_separator);
    if (!number) return malformed_number(value, output.language);
    const auto append = [&](double result) { return append_rendered(text, result, output); };
    const auto too_large = [&output] { return messages::kResultTooLarge.in(output.language); };
    if (output.values == Values::table) {
        if (append(table_result(pair, *number))) return std::nullopt;
        return too_large();
    }
    const double exact = exact_result(pair, *number);
    if (output.values == Values::exact) {
        if (append(exact)) return std::nullopt;
        return too_large();
    }
    const double table = table_result(pair, *number);
    const std::size_t start = text.size();
    if (append(table)) {
        text += '\t';
        if (append(exact)) {
            text += '\t';
            text += relative_difference(table, exact);
            return std::nullopt;
        }
    }
    // If either number cannot be rendered, the text is cut back to `start`, so no partial line is
    // left behind.
    text.resize(start);
    return too_large();
}

// The throwing form for a single conversion: any reason becomes a UsageError.
std::string converted(const Pair& pair, std::string_view value, const Output& output) {
    std::string text;
    if (auto reason = append_converted(text, pair, value, output)) throw UsageError(*reason);
    return text;
}

}  // namespace vantile::cli
