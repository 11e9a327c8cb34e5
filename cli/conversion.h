#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quantities/catalogue.h"
#include "quantities/typed_names.h"
#include "runtime/pattern_format.h"

// Converting a VALUE between two named units, shared by the single conversion and the batch.
namespace vantile::cli {

// Which values a conversion prints: the table's, the physical definitions', or both.
enum class Values { table, exact, compare };

struct Output {
    bool repr = false;
    std::optional<int> decimals;
    runtime::Separators separators;
    std::string_view decimal_separator = ".";  // besides ".", in VALUE
    Values values = Values::table;
};

// A pair of units found in one category.
struct Pair {
    const quantities::Category* category;
    quantities::TypedUnit from;
    quantities::TypedUnit to;
};

// The category numbered by a CATEGORY argument; throws UsageError for any other text.
const quantities::Category& category_argument(std::string_view text);

// The units FROM and TO of `category`; throws UsageError naming the one it lacks.
Pair pair_in(const quantities::Category& category, std::string_view from, std::string_view to);

// The one category that has both units; throws UsageError listing the candidates when several
// have them, with suggestions for a name no category knows.
Pair pair_of(std::string_view from, std::string_view to);

// Converts VALUE with the pair and appends the result's text to `text`; when there is no
// result, appends nothing and gives the reason.
std::optional<std::string> append_converted(std::string& text, const Pair& pair,
                                            std::string_view value, const Output& output);

// The result's text; throws UsageError with the reason when there is none.
std::string converted(const Pair& pair, std::string_view value, const Output& output);

}  // namespace vantile::cli
