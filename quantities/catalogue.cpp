/*
 * Looks up categories by number or id in one static array of the category files' constants, and
 * maps list rows and typed names to units.
 */
#include "quantities/catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "quantities/categories/categories.h"

namespace vantile::quantities {

const Unit& Category::unit_in_row(i18n::Language language, std::size_t row) const {
    // With an order, the row indexes it: order {2, 0, 1} shows units[2] in row 0. The row must be
    // below the order's length.
    const auto order = list_order[language];
    return units[order.empty() ? row : order[row]];
}

std::optional<std::size_t> Category::find(std::string_view name) const {
    // Exact match only: the first unit listing the name wins, and symbols are not searched.
    for (std::size_t position = 0; position < units.size(); ++position) {
        const auto& names = units[position].names;
        if (std::find(names.begin(), names.end(), name) != names.end()) return position;
    }
    return std::nullopt;
}

const Category& category(int number) {
    // Number 7 gives categories()[6], the speed category; 0 or 13 throws.
    if (number < 1 || number > kCategoryCount) {
        throw std::out_of_range("no category " + std::to_string(number));
    }
    return categories()[number - 1];
}

const Category& category(CategoryId id) {
    return category(number_of(id));
}

std::span<const Category> categories() {
    // Copied on the first call; the category files' constants are set before any code runs.
    static const std::array<Category, kCategoryCount> all{
        kLengthCategory, kAreaCategory,   kVolumeCategory,   kLiquidCategory,
        kDryCategory,    kWeightCategory, kSpeedCategory,    kTemperatureCategory,
        kWorkCategory,   kPowerCategory,  kPressureCategory, kNumberSystemsCategory,
    };
    // Its order must follow CategoryId, since category() indexes it by number - 1.
    return all;
}

}  // namespace vantile::quantities
