#pragma once

#include <optional>
#include <string_view>

#include "quantities/catalogue.h"
#include "quantities/exact_ratio.h"

// What the command line knows of each category beside the catalogue: the names people type for
// it, and the unit its units' definitions are shown in.
namespace vantile::cli {

struct CategoryWords {
    int number;
    // Its names in Italian, English and German and other common ones, separated by "|",
    // compared as unit names are (any case, with or without accents).
    std::string_view names;
    // The unit `units CATEGORY` shows each definition in, and its size in the category's unit
    // (km/h is 5/18 m/s); no unit for the number systems.
    std::string_view definition_unit;
    quantities::Ratio definition_unit_size;
};

// Liquid and dry capacity share many names (l, Gill (english), imp gal): such a name means
// liquid capacity, as it does for most people, unless the other unit or --category decides.
inline constexpr quantities::CategoryId kSharedNamesMean = quantities::CategoryId::liquid_capacity;
inline constexpr quantities::CategoryId kSharedNamesAlsoIn = quantities::CategoryId::dry_capacity;

// The category a CATEGORY text names: its number (1 to kCategoryCount) or one of its names.
std::optional<int> category_named(std::string_view text);

const CategoryWords& category_words(const quantities::Category& category);

}  // namespace vantile::cli
