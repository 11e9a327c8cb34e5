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

static_assert(std::size(kUnits) <= kListRows, "a category has no more units than a list has rows");

const Category kNumberSystemsCategory{
    number_of(CategoryId::number_systems), "numeri", kUnits, {}, nullptr};

}  // namespace vantile::quantities
