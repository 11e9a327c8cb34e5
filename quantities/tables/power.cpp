#include "quantities/tables/tables.h"

namespace vantile::quantities {
namespace {

// Power.
// Row = source unit, column = target unit, both in table order; "=" copies the input.
constexpr std::string_view kCells[] = {
    // from row 0
    "=",
    "1.0197 * 10^-1",
    "1.3596 * 10^-3",
    "1 / 745.699872",
    "860.2 / 1000",
    // from row 1
    "9.80665",
    "=",
    "1.3333 * 10^-2",
    "1 / 76.04",
    "8.43597098",
    // from row 2
    "7.355 * 10^2",
    "75",
    "=",
    "0.986321577",
    "6.325418247 * 10^2",
    // from row 3
    "745.69987158",
    "76.04",
    "1.013868117",
    "=",
    "641.45103",
    // from row 4
    "1.1625",
    "1.1854 * 10^-1",
    "1.5806 * 10^-3",
    "1 / 641.45103",
    "=",
};
static_assert(std::size(kCells) == 5 * 5);

}  // namespace

const ConversionTable kPowerFactors{ConversionTable::Kind::factors, 5, kCells};

}  // namespace vantile::quantities
