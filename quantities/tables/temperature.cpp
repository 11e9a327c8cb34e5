#include "quantities/tables/tables.h"

namespace vantile::quantities {
namespace {

// Temperature: one formula per pair of scales, in the input value v. A ratio of two whole
// numbers in parentheses, such as (9 / 5), is a single-precision quotient; every operation
// with v is done in double precision. Rankine is always reached through Kelvin.
constexpr std::string_view kCells[] = {
    // from Fahrenheit
    "=",
    "(v - 32) * 5 / 9",
    "(v - 32) * 5 / 9 + 273.15",
    "((v - 32) * 5 / 9 + 273.15) * 9 / 5",
    "(v - 32) * 4 / 9",
    // from Celsius
    "32 + v * 9 / 5",
    "=",
    "273.15 + v",
    "(9 / 5) * (273.15 + v)",
    "(4 / 5) * v",
    // from Kelvin
    "32 + (-273.15 + v) * 9 / 5",
    "-273.15 + v",
    "=",
    "(9 / 5) * v",
    "(4 / 5) * (v - 273.15)",
    // from Rankine
    "((5 / 9) * v - 273.15) * 9 / 5 + 32",
    "-273.15 + (5 / 9) * v",
    "(5 / 9) * v",
    "=",
    "(4 / 5) * ((5 / 9) * v - 273.15)",
    // from Reamur
    "(9 / 4) * v + 32",
    "(5 / 4) * v",
    "273.15 + (5 / 4) * v",
    "(9 / 5) * (273.15 + (5 / 4) * v)",
    "=",
};
static_assert(std::size(kCells) == 5 * 5);

}  // namespace

const ConversionTable kTemperatureFormulas{ConversionTable::Kind::formulas, 5, kCells};

}  // namespace vantile::quantities
