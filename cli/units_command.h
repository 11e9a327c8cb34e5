#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace vantile::cli {

// vantile-cli units [CATEGORY] [--lang it|en|de]
int run_units(std::span<const std::string_view> arguments, std::ostream& out);

}  // namespace vantile::cli
