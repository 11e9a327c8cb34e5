#pragma once

#include <optional>
#include <string>

#include "runtime/pattern_format.h"

namespace vantile::runtime {

// A value as the displays show it after a compute: fixed with `decimals` decimals (0 to 9) for
// 0 and for magnitudes above 1 that fit 15 significant digits, else "0.00E+00" scientific.
// Nothing for a value beyond the range of a double (infinite or not a number).
std::optional<std::string> display_text(double value, int decimals, const Separators& separators);

}  // namespace vantile::runtime
