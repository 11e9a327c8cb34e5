#include "quantities/tables/tables.h"

namespace vantile::quantities {
namespace {

// Solid volume.
// Row = source unit, column = target unit, both in table order; "=" copies the input.
constexpr std::string_view kCells[] = {
    // from row 0
    "=",
    "1 / 1728",
    "1 / 46656",
    "1 / 172800",
    "16.387064",
    "0.000016387064",
    // from row 1
    "1728",
    "=",
    "1 / 27",
    "0.01",
    "28316.8466",
    "0.0283168466",
    // from row 2
    "46656",
    "27",
    "=",
    "0.27",
    "764554.858",
    "0.764554858",
    // from row 3
    "172800",
    "100",
    "100 / 27",
    "=",
    "2832000",
    "2.832",
    // from row 4
    "1 / 16.387",
    "1 / 28317",
    "1 / 764600",
    "1 / 2832000",
    "=",
    "1 / 1000000",
    // from row 5
    "61023.7441",
    "35.3146667",
    "1.30795062",
    "0.353146667",
    "1000000",
    "=",
};
static_assert(std::size(kCells) == 6 * 6);

}  // namespace

const ConversionTable kVolumeFactors{ConversionTable::Kind::factors, 6, kCells};

}  // namespace vantile::quantities
