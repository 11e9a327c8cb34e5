#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace vantile::cli {

// vantile-cli units [CATEGORY] [--lang it|en|de] [--names]: the categories with the names they are
// typed by, the units of one category with their other names, or with --names every name the
// units can be typed by.
int run_units(std::span<const std::string_view> arguments, std::ostream& out);

}  // namespace vantile::cli
