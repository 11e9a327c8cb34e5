#pragma once

#include <stdexcept>
#include <string>

namespace vantile::cli {

// Bad input: the message goes to stderr and the tool exits with code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int kBadInputExitCode = 2;

}  // namespace vantile::cli
