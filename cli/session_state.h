#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/converter_model.h"

namespace vantile::cli {

// The converter window's state as one line of JSON.
std::string session_state_json(const core::ConverterModel& model,
                               const std::optional<std::string>& clipboard,
                               const std::vector<std::string>& sounds);

}  // namespace vantile::cli
