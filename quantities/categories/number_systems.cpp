#include "quantities/categories/categories.h"

namespace vantile::quantities {
namespace {

// The number systems convert by their own routine, not by a table.
constexpr Unit kUnits[] = {
    {i18n::texts("number_systems.decimal"), "dec|decimale|dezimal"},
    {i18n::texts("number_systems.hexadecimal"), "hex|esadecimale|hexadezimal"},
    {i18n::texts("number_systems.binary"), "bin|binario|binär"},
};

}  // namespace

static_assert(std::size(kUnits) <= kListRows, "a category has no more units than a list has rows");

const Category kNumberSystemsCategory{
    number_of(CategoryId::number_systems), "numeri", kUnits, {}, nullptr};

}  // namespace vantile::quantities
