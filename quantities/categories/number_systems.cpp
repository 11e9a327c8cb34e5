#include "quantities/categories/categories.h"

namespace vantile::quantities {
namespace {

// The number systems convert by their own routine, not by a table.
constexpr Unit kUnits[] = {
    {{"decimali", "decimal", "Dezimalzahlen"}},
    {{"esadecimali", "hexadecimal", "Hexadezimalzahlen"}},
    {{"binari", "binary", "Binärzahlen"}},
};

}  // namespace

const Category kNumberSystemsCategory{kNumberSystems, "numeri", kUnits, {}, nullptr};

}  // namespace vantile::quantities
