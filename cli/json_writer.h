#pragma once

#include <string>
#include <string_view>

namespace vantile::cli {

// A JSON string literal of UTF-8 text.
std::string json_string(std::string_view text);

}  // namespace vantile::cli
