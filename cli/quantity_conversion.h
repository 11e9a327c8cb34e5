#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/conversion.h"
#include "quantities/catalogue.h"

// Converting a quantity as people write it ("5ft11in", "3-3/8 in") to a unit or to a list of
// units, largest first ("ft+in"), shared by the single conversion and the batch.
namespace vantile::cli {

// Whether TO is a list of units rather than one.
bool is_unit_list(std::string_view to);

// The quantity `text` converted to TO in `category` (when given, else the one category that
// has all the units named) and appended to `text`; the reason when there is no result.
std::optional<std::string> append_quantity(std::string& result, std::string_view text,
                                           std::string_view to,
                                           const quantities::Category* category,
                                           const Output& output);

}  // namespace vantile::cli
