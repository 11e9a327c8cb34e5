#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace vantile::cli {

// vantile-cli convert [--category N] [--repr] [--decimals D] [--locale NAME] VALUE FROM TO
// vantile-cli convert --batch [--repr]
int run_convert(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out);

}  // namespace vantile::cli
