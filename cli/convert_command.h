#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace vantile::cli {

// vantile-cli convert [--category N] [--repr] [--decimals D] [--locale NAME] VALUE FROM TO
// vantile-cli convert --batch [--repr] [--decimals D] [--locale NAME]: one line of `out` per
// line of `in`; the reason why a line has no result goes to `err`.
int run_convert(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace vantile::cli
