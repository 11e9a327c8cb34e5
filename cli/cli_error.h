#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

namespace vantile::cli {

// Bad usage or input: the message goes to stderr and the tool exits with kBadUsage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Stdin could not be read, or the output could not be written: the command stops at once, the
// message goes to stderr and the tool exits with kFailed.
struct StreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Stops the command when `out` no longer takes what is written to it (a full disk, a closed
// pipe), so that no work goes on for output that is lost.
inline void require_written(const std::ostream& out) {
    if (!out) throw StreamError("the output could not be written");
}

}  // namespace vantile::cli
