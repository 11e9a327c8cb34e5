#pragma once

#include <charconv>
#include <string>

namespace vantile::runtime {

// The shortest text that reads back as the same double ("0.01", "500", "-40", "inf").
inline std::string shortest_round_trip(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace vantile::runtime
