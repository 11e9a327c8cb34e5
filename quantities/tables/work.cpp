#include "quantities/tables/tables.h"

namespace vantile::quantities {
namespace {

// Work and energy. CVh to kcal is 6.325418247 * 10^2, the power table's CV to kcal/h factor:
// one CV kept for an hour is one CVh, one kcal/h kept for an hour is one kcal. It lies between
// the reciprocal of kcal to CVh (632.71) and CVh to HPh times HPh to kcal (632.42).
// Row = source unit, column = target unit, both in table order; "=" copies the input.
constexpr std::string_view kCells[] = {
    // from row 0
    "=",
    "10^7",
    "1.0197 * 10^-1",
    "3.7767 * 10^-7",
    "3.72506136 * 10^-7",
    "2.7778 * 10^-7",
    "2.38845897 * 10^-4",
    "9.482 * 10^-4",
    // from row 1
    "10^-7",
    "=",
    "1.0197 * 10^-8",
    "3.7767 * 10^-14",
    "3.72506136 * 10^-14",
    "2.7778 * 10^-14",
    "2.38845897 * 10^-11",
    "9.482 * 10^-11",
    // from row 2
    "9.80665",
    "9.80665 * 10^7",
    "=",
    "3.7037 * 10^-6",
    "3.653078275 * 10^-6",
    "2.7241 * 10^-6",
    "2.34227811 * 10^-3",
    "9.299 * 10^-3",
    // from row 3
    "2.6478 * 10^6",
    "2.6478 * 10^13",
    "2.7 * 10^5",
    "=",
    "0.986321747",
    "7.355 * 10^-1",
    "6.325418247 * 10^2",
    "2.5107 * 10^3",
    // from row 4
    "2.68451954 * 10^6",
    "2.68451954 * 10^13",
    "2.737448 * 10^5",
    "1 / 0.986321747",
    "=",
    "7.45699872 * 10^-1",
    "6.41186476 * 10^2",
    "2.54443358 * 10^3",
    // from row 5
    "3.6 * 10^6",
    "3.6 * 10^13",
    "3.67097837 * 10^5",
    "1.3596",
    "1.34102209",
    "=",
    "860",
    "3.411214163 * 10^3",
    // from row 6
    "4.186 * 10^3",
    "4.186 * 10^10",
    "4.26934784 * 10^2",
    "1.5805 * 10^-3",
    "1.55960869 * 10^-3",
    "1 / 860",
    "=",
    "3.969202178",
    // from row 7
    "1.05461 * 10^3",
    "1.05461 * 10^10",
    "1.07546 * 10^2",
    "3.983 * 10^-4",
    "3.93014779 * 10^-4",
    "2.93150753 * 10^-4",
    "2.51939799 * 10^-1",
    "=",
};
static_assert(std::size(kCells) == 8 * 8);

}  // namespace

const ConversionTable kWorkFactors{ConversionTable::Kind::factors, 8, kCells};

}  // namespace vantile::quantities
