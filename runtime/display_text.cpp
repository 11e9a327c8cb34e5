#include "runtime/display_text.h"

#include <cmath>
#include <string>
#include <string_view>

namespace vantile::runtime {
namespace {

constexpr std::string_view kScientificPattern = "0.00E+00;-0.00E+00;0.00E-00";

// "#,##0." followed by d zeros, as positive; negative; zero section.
std::string fixed_pattern(int decimals) {
    const std::string section = "#,##0." + std::string(decimals, '0');
    return section + ";-" + section + ";" + section;
}

// Fixed notation for 0 and for magnitudes above 1 whose text stays within 15 significant
// digits (floor(x / 10^(11 - d)) between -9999 and 9999); scientific notation otherwise.
bool shows_fixed(double x, int decimals) {
    if (x == 0) return true;
    if (!(std::fabs(x) > 1)) return false;
    const double range = std::floor(x / std::pow(10.0, 11 - decimals));
    return range >= -9999 && range <= 9999;
}

}  // namespace

std::optional<std::string> display_text(double value, int decimals, const Separators& separators) {
    if (!std::isfinite(value)) return std::nullopt;
    const std::string pattern =
        shows_fixed(value, decimals) ? fixed_pattern(decimals) : std::string(kScientificPattern);
    return format_pattern(value, pattern, separators);
}

}  // namespace vantile::runtime
