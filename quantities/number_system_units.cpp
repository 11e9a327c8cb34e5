#include "quantities/number_system_units.h"

#include "quantities/catalogue.h"

namespace vantile::quantities {

// The category lists its units in the order of numbers::NumberSystem.
std::optional<numbers::NumberSystem> number_system_of(std::string_view name) {
    const auto position = category(CategoryId::number_systems).find(name);
    if (!position) return std::nullopt;
    return static_cast<numbers::NumberSystem>(*position);
}

}  // namespace vantile::quantities
