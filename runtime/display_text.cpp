#include "runtime/display_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace vantile::runtime {
namespace {

constexpr std::string_view kScientificPattern = "0.00E+00;-0.00E+00;0.00E-00";

// By decimals, 0 to 9: "#,##0." followed by that many zeros, as positive; negative; zero section.
constexpr std::array<std::string_view, 10> kFixedPatterns = {
    "#,##0.;-#,##0.;#,##0.",
    "#,##0.0;-#,##0.0;#,##0.0",
    "#,##0.00;-#,##0.00;#,##0.00",
    "#,##0.000;-#,##0.000;#,##0.000",
    "#,##0.0000;-#,##0.0000;#,##0.0000",
    "#,##0.00000;-#,##0.00000;#,##0.00000",
    "#,##0.000000;-#,##0.000000;#,##0.000000",
    "#,##0.0000000;-#,##0.0000000;#,##0.0000000",
    "#,##0.00000000;-#,##0.00000000;#,##0.00000000",
    "#,##0.000000000;-#,##0.000000000;#,##0.000000000",
};

// 10^(11 - d) for d decimals, the scale of the fixed range below.
constexpr std::array<double, 10> kFixedRangeScales = {1e11, 1e10, 1e9, 1e8, 1e7,
                                                      1e6,  1e5,  1e4, 1e3, 1e2};

// Fixed notation for 0 and for magnitudes above 1 whose text stays within 15 significant
// digits (floor(x / 10^(11 - d)) between -9999 and 9999); scientific notation otherwise.
bool shows_fixed(double x, int decimals) {
    if (x == 0) return true;
    if (!(std::fabs(x) > 1)) return false;
    const double range = std::floor(x / kFixedRangeScales.at(static_cast<std::size_t>(decimals)));
    return range >= -9999 && range <= 9999;
}

}  // namespace

std::optional<std::string> display_text(double value, int decimals, const Separators& separators) {
    if (!std::isfinite(value)) return std::nullopt;
    const std::string_view pattern = shows_fixed(value, decimals)
                                         ? kFixedPatterns.at(static_cast<std::size_t>(decimals))
                                         : kScientificPattern;
    return format_pattern(value, pattern, separators);
}

}  // namespace vantile::runtime
