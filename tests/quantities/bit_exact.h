#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace vantile::quantities::testing_support {

// All 17 significant digits, enough to tell any two doubles apart in a failure message.
inline std::string digits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Succeeds when `actual` holds a double with exactly the bits of `expected` (so 0.0 and -0.0
// differ, and a NaN matches only the same NaN).
inline ::testing::AssertionResult same_bits(double expected, std::optional<double> actual) {
    if (!actual) return ::testing::AssertionFailure() << "no result, expected " << digits(expected);
    if (std::bit_cast<std::uint64_t>(*actual) == std::bit_cast<std::uint64_t>(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << digits(*actual) << ", expected " << digits(expected);
}

}  // namespace vantile::quantities::testing_support
