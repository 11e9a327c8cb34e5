#include "quantities/categories/categories.h"

namespace vantile::quantities {
namespace {

// The number systems convert by their own routine, not by a table.
constexpr Unit kUnits[] = {
    {{"decimali", "decimal", "Dezimalzahlen"}, "dec|decimale|dezimal"},
    {{"esadecimali", "hexadecimal", "Hexadezimalzahlen"}, "hex|esadecimale|hexadezimal"},
    {{"binari", "binary", "Binärzahlen"}, "bin|binario|binär"},
};

}  // namespace

const Category kNumberSystemsCategory{kNumberSystems, "numeri", kUnits, {}, nullptr};

}  // namespace vantile::quantities
