#pragma once

#include <stdexcept>
#include <string>

namespace vantile::cli {

// Bad usage or input: the message goes to stderr and the tool exits with kBadUsage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace vantile::cli
