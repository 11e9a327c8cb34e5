#pragma once

#include <string>
#include <string_view>

#include "runtime/pattern_format.h"

// The display formatting as it was before its digits came from std::to_chars: exact digits,
// one at a time, rounded on their own. Kept only as the oracle that the faster formatting
// must match character for character.
namespace vantile::formatting_reference {

using runtime::Separators;

std::string general_number_text(double value);
std::string format_pattern(double value, std::string_view pattern, const Separators& separators);

}  // namespace vantile::formatting_reference
