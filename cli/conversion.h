#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"
#include "quantities/catalogue.h"
#include "quantities/exact_fraction.h"
#include "quantities/typed_names.h"
#include "runtime/pattern_format.h"

// Converting a VALUE between two named units, shared by the single conversion and the batch.
namespace vantile::cli {

// Which values a conversion prints: the table's, the physical definitions', or both.
enum class Values { table, exact, compare };

struct Output {
    bool repr = false;
    std::optional<int> decimals;
    std::optional<int> significant;  // --sig: significant digits
    std::optional<int> fraction;     // the last part rounded to 1/N and written as a fraction
    runtime::Separators separators;
    std::string_view decimal_separator = ".";  // besides ".", in VALUE
    Values values = Values::table;
    i18n::Language language = i18n::Language::english;  // of the reasons why there is no result
};

// A pair of units found in one category.
struct Pair {
    const quantities::Category* category;
    quantities::TypedUnit from;
    quantities::TypedUnit to;
};

// The category a CATEGORY argument numbers or names; throws UsageError, in `language`, for any
// other text. So do the functions below that find units by name.
const quantities::Category& category_argument(std::string_view text, i18n::Language language);

// "; did you mean 'a', 'b' or 'c'?" for the names of `categories` nearest to `name`, or nothing.
std::string did_you_mean(std::span<const quantities::Category> categories, std::string_view name,
                         i18n::Language language);

// The units FROM and TO of `category`; throws UsageError naming the one it lacks.
Pair pair_in(const quantities::Category& category, std::string_view from, std::string_view to,
             i18n::Language language);

// The one category that has both units; throws UsageError listing the candidates when several
// have them, with suggestions for a name no category knows.
Pair pair_of(std::string_view from, std::string_view to, i18n::Language language);

// The value converted with the category's table, the named multiples in double precision.
double table_result(const Pair& pair, double value);

// The value converted through the units' physical definitions and the named multiples, exactly.
quantities::Fraction exact_in_target(const Pair& pair, const quantities::Fraction& value);

// The same rounded once to the nearest double; an infinity stays as it is.
double exact_result(const Pair& pair, double value);

// Appends the value as the output asks; false, with nothing appended, for a value beyond the
// range of a double.
bool append_rendered(std::string& text, double value, const Output& output);

// The value that the output prints for `value`, read back: rounded to the digits it shows.
double printed_value(double value, const Output& output);

// The relative difference of the table's value from the exact one, with three digits ("1.2e-07"),
// as --compare prints it.
std::string relative_difference(double table, double exact);

// A category and the units that names stand for in it.
struct Units {
    const quantities::Category* category;
    std::vector<quantities::TypedUnit> units;
};

// The units `names` stand for in `category`, or, without one, in the one physical category
// that has them all; throws UsageError as pair_in and pair_of do.
Units units_of(std::span<const std::string_view> names, const quantities::Category* category,
               i18n::Language language);

// Converts VALUE with the pair and appends the result's text to `text`; when there is no
// result, appends nothing and gives the reason.
std::optional<std::string> append_converted(std::string& text, const Pair& pair,
                                            std::string_view value, const Output& output);

// The result's text; throws UsageError with the reason when there is none.
std::string converted(const Pair& pair, std::string_view value, const Output& output);

}  // namespace vantile::cli
