/*
 * Checks display_text, which formats a double with a set number of decimals and a set of
 * separators. The result is plain grouped digits for zero and large magnitudes and scientific
 * notation otherwise; infinities and NaN give no text.
 */
#include "runtime/display_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace vantile::runtime {
namespace {

TEST(DisplayText, FixedForZeroAndLargeMagnitudesScientificOtherwise) {
    // The group separator comes first and the decimal separator second: 1234.5 becomes "1,234.50".
    const Separators plain{",", "."};
    const struct {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {{1234.5, 2, "1,234.50"},
                 {-1234.5, 2, "-1,234.50"},
                 {0.5, 2, "5.00E-01"},
                 {1234, 0, "1,234."},
                 {0, 3, "0.000"},
                 {1e13, 2, "1.00E+13"},
                 {123456789, 1, "123,456,789.0"}};
    for (const auto& c : cases) {
        // With 0 decimals the decimal point is still shown, as in "1,234.", while 0.5 and 1e13 are
        // shown in scientific notation.
        EXPECT_EQ(display_text(c.value, c.decimals, plain), c.shown) << c.value;
    }
}

TEST(DisplayText, ValuesBeyondTheDoubleRangeHaveNoText) {
    // Empty separators are enough here, because these values give no text at all.
    EXPECT_EQ(display_text(std::numeric_limits<double>::infinity(), 2, {}), std::nullopt);
    EXPECT_EQ(display_text(-std::numeric_limits<double>::infinity(), 2, {}), std::nullopt);
    EXPECT_EQ(display_text(std::numeric_limits<double>::quiet_NaN(), 2, {}), std::nullopt);
}

}  // namespace
}  // namespace vantile::runtime
