#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "runtime/general_number_text.h"
#include "runtime/numeric_value.h"
#include "runtime/pattern_format.h"

using vantile::fuzz::require;

// The general number text and pattern formatting of any double: NaN, infinities, subnormals
// and both zeros included. Every pattern the two displays use is tried, and then an arbitrary
// pattern from the rest of the input. Texts that hold a number must read back close to it.
namespace {

using vantile::runtime::format_pattern;
using vantile::runtime::general_number_text;
using vantile::runtime::numeric_value;
using vantile::runtime::Separators;

const Separators kPlain{",", "."};

std::string fixed_pattern(int decimals) {
    const std::string section = "#,##0." + std::string(decimals, '0');
    return section + ";-" + section + ";" + section;
}

constexpr std::string_view kOtherDisplayPatterns[] = {
    "0.00E+00;-0.00E+00;0.00E-00",
    "#,###.",
    "0.00E+0#",
    "0.00E-0#",
};

std::string without_grouping(std::string text) {
    std::erase(text, ',');
    return text;
}

// The general number text keeps 15 significant digits.
void check_general_number_text(double value) {
    const std::string text = general_number_text(value);
    require(!text.empty(), "!text.empty()");
    if (!std::isfinite(value)) return;
    require(text.front() == (value < 0 ? '-' : ' '), "text.front() == (value < 0 ? '-' : ' ')");
    const double back = numeric_value(text);
    // The largest doubles round up to 15 digits beyond the double range.
    if (std::isinf(back)) {
        require(std::fabs(value) > 1.797693134862315e308,
                "std::fabs(value) > 1.797693134862315e308");
        return;
    }
    require(std::fabs(back - value) <= std::fabs(value) * 1e-14 ||
                std::fabs(value) < std::numeric_limits<double>::min(),
            "std::fabs(back - value) <= std::fabs(value) * 1e-14 || std::fabs(value) < "
            "std::numeric_limits<double>::min()");
}

// Fixed notation with d decimals is off by at most half a unit of the last decimal.
void check_fixed(double value, int decimals) {
    const std::string text = format_pattern(value, fixed_pattern(decimals), kPlain);
    require(!text.empty(), "!text.empty()");
    if (!std::isfinite(value)) return;
    const double back = numeric_value(without_grouping(text));
    const double half_unit = 0.5 * std::pow(10.0, -decimals);
    const double ulp = std::nextafter(std::fabs(value), HUGE_VAL) - std::fabs(value);
    require(std::fabs(back - value) <= half_unit * (1 + 1e-9) + 2 * ulp,
            "std::fabs(back - value) <= half_unit * (1 + 1e-9) + 2 * ulp");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantile::fuzz::FuzzInput input(data, size);
    const double value = input.raw_double();
    const Separators separators{input.text(4), input.text(4)};

    check_general_number_text(value);
    for (int decimals = 0; decimals <= 9; ++decimals) {
        check_fixed(value, decimals);
        format_pattern(value, fixed_pattern(decimals), separators);
    }
    for (const std::string_view pattern : kOtherDisplayPatterns) {
        require(!format_pattern(value, pattern, kPlain).empty() || value == 0,
                "!format_pattern(value, pattern, kPlain).empty() || value == 0");
        format_pattern(value, pattern, separators);
    }
    format_pattern(value, input.rest(), separators);
    return 0;
}
