#pragma once

#include <string>
#include <string_view>

namespace vantile::cli {

// A JSON string literal of a text: always valid UTF-8, whatever bytes `text` holds. Text that is
// not valid UTF-8 is read as Windows-1252, as a whole.
std::string json_string(std::string_view text);

}  // namespace vantile::cli
