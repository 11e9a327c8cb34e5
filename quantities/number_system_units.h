#pragma once

#include <optional>
#include <string_view>

#include "numbers/number_systems.h"

namespace vantile::quantities {

// The number system that a unit of the number-systems category stands for, by any of its three
// list names; none for any other text.
std::optional<numbers::NumberSystem> number_system_of(std::string_view name);

}  // namespace vantile::quantities
