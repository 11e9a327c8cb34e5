#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "i18n/language.h"
#include "quantities/exact_ratio.h"
#include "quantities/factor_table.h"

namespace vantile::quantities {

// A unit's physical definition: a value v of the unit is (v + offset) * scale in the unit of its
// category (metre, square metre, cubic metre, litre, gram, metre per second, kelvin, joule, watt
// or pascal), both exact ratios. The tables keep their own factors; this is the definition they
// round.
struct PhysicalValue {
    Ratio scale = {0, 1};
    Ratio offset = {0, 1};
    std::string_view source;  // where the value comes from, in one line
};

// A unit's names in Italian, English and German. The unit is recognised by any of them,
// whatever the interface language.
struct Unit {
    std::array<std::string_view, 3> names;
    // Other names people type for it, separated by "|": symbols, abbreviations, spellings. A
    // name followed by "=" and a number is that many of the unit, such as "kW=1e3" for watt.
    std::string_view symbols = {};
    PhysicalValue physical = {};  // none (scale 0) for the number systems

    std::string_view name(i18n::Language language) const { return names[i18n::index_of(language)]; }
};

// A unit list shows this many rows: no category may have more units, which every category's file
// checks when it is compiled.
inline constexpr std::size_t kListRows = 23;

struct Category {
    int number;                   // 1 to 12, the selected category button's index plus 1
    std::string_view routine;     // the quantity routine's name, e.g. "lunghezza"
    std::span<const Unit> units;  // in table order
    // The unit shown in each list row, per language; empty where it is the table order.
    std::array<std::span<const std::uint8_t>, 3> list_order{};
    const ConversionTable* table = nullptr;  // none for the number systems

    std::size_t unit_count() const { return units.size(); }
    // The unit that list row `row` shows in `language`.
    const Unit& unit_in_row(i18n::Language language, std::size_t row) const;
    // The table position of the unit with this exact name in any language.
    std::optional<std::size_t> find(std::string_view name) const;
};

inline constexpr int kCategoryCount = 12;
inline constexpr int kNumberSystems = 12;

// The category with number 1 to 12.
const Category& category(int number);

// All categories, in number order.
std::span<const Category> categories();

}  // namespace vantile::quantities
