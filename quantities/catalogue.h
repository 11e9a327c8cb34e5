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

// A unit's names in each interface language. The unit is recognised by any of them,
// whatever the interface language.
struct Unit {
    i18n::LanguageTexts names;
    // Other names people type for it, separated by "|": symbols, abbreviations, spellings. A
    // name followed by "=" and a number is that many of the unit, such as "kW=1e3" for watt.
    std::string_view symbols = {};
    PhysicalValue physical = {};  // none (scale 0) for the number systems

    std::string_view name(i18n::Language language) const { return names[language]; }
};

// A unit list shows this many rows: no category may have more units, which every category's file
// checks when it is compiled.
inline constexpr std::size_t kListRows = 23;

// The categories in the order of their buttons; a category's number is its place plus 1.
enum class CategoryId {
    length,
    area,
    volume,
    liquid_capacity,
    dry_capacity,
    weight,
    speed,
    temperature,
    work,
    power,
    pressure,
    number_systems,
};

inline constexpr int kCategoryCount = static_cast<int>(CategoryId::number_systems) + 1;

// The category button's index, 0 to kCategoryCount - 1.
constexpr int index_of(CategoryId id) {
    return static_cast<int>(id);
}

// The category's number, 1 to kCategoryCount.
constexpr int number_of(CategoryId id) {
    return index_of(id) + 1;
}

// The table position of the unit that each list row shows.
using ListOrder = std::span<const std::uint8_t>;

struct Category {
    int number;                   // number_of(its CategoryId)
    std::string_view routine;     // the quantity routine's name, e.g. "lunghezza"
    std::span<const Unit> units;  // in table order
    // The unit shown in each list row, per language; empty where it is the table order.
    i18n::PerLanguage<ListOrder> list_order{};
    const ConversionTable* table = nullptr;  // none for the number systems

    std::size_t unit_count() const { return units.size(); }
    bool is(CategoryId id) const { return number == number_of(id); }
    // The unit that list row `row` shows in `language`.
    const Unit& unit_in_row(i18n::Language language, std::size_t row) const;
    // The table position of the unit with this exact name in any language.
    std::optional<std::size_t> find(std::string_view name) const;
};

// The category with number 1 to kCategoryCount.
const Category& category(int number);
const Category& category(CategoryId id);

// All categories, in number order.
std::span<const Category> categories();

}  // namespace vantile::quantities
