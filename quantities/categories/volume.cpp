/*
 * Lists the solid volume units with their names, typed symbols, physical values and one row of
 * conversion factors each, and turns them at compile time into the volume category's units and
 * table. The enumeration gives each unit its position. units_of and cells_of check that every
 * entry and every cell sits at the position of its id, so a misplaced one stops the build. The
 * category then refers to the resulting units and to the factor table.
 */
#include "quantities/categories/categories.h"
#include "quantities/categories/physical_definitions.h"
#include "quantities/categories/unit_entry.h"

namespace vantile::quantities {
namespace {

using namespace physical;

// The solid volume units, in table order.
enum Id : std::uint8_t {
    // Each value is a table position: reordering these means reordering the entries of kUnits and
    // the cells of every row to match.
    cubic_inch,
    cubic_foot,
    cubic_yard,
    register_ton,
    cubic_centimeter,
    // Keep this last: the table size is cubic_meter + 1, here 6.
    cubic_meter,
};

// Each unit with the key of its names in the language files (i18n/languages/), the other names
// people type, its physical value in cubic metres with its source, and its row of the table: the
// factor that converts it to each unit.
constexpr UnitEntry<Id, cubic_meter + 1> kUnits[] = {
    {.id = cubic_inch,
     .names = i18n::texts("volume.cubic_inch"),
     .symbols = "in3|in³|cu in|cubic inches",
     .physical = {.scale = kInch * kInch * kInch, .source = "the international inch cubed"},
     .to = {{cubic_inch, kSameValue},
            {cubic_foot, "1 / 1728"},
            {cubic_yard, "1 / 46656"},
            {register_ton, "1 / 172800"},
            {cubic_centimeter, "16.387064"},
            {cubic_meter, "0.000016387064"}}},
    {.id = cubic_foot,
     .names = i18n::texts("volume.cubic_foot"),
     .symbols = "ft3|ft³|cu ft|cubic feet",
     .physical = {.scale = kFoot * kFoot * kFoot, .source = "the international foot cubed"},
     .to = {{cubic_inch, "1728"},
            {cubic_foot, kSameValue},
            {cubic_yard, "1 / 27"},
            {register_ton, "0.01"},
            {cubic_centimeter, "28316.8466"},
            {cubic_meter, "0.0283168466"}}},
    {.id = cubic_yard,
     .names = i18n::texts("volume.cubic_yard"),
     .symbols = "yd3|yd³|cu yd|cubic yards",
     .physical = {.scale = kYard * kYard * kYard, .source = "the international yard cubed"},
     .to = {{cubic_inch, "46656"},
            {cubic_foot, "27"},
            {cubic_yard, kSameValue},
            {register_ton, "0.27"},
            {cubic_centimeter, "764554.858"},
            {cubic_meter, "0.764554858"}}},
    {.id = register_ton,
     .names = i18n::texts("volume.register_ton"),
     .symbols = "RT|register ton",
     .physical = {.scale = 100_exact * kFoot * kFoot * kFoot,
                  .source = "Moorsom system: 100 cubic feet"},
     .to = {{cubic_inch, "172800"},
            {cubic_foot, "100"},
            {cubic_yard, "100 / 27"},
            {register_ton, kSameValue},
            {cubic_centimeter, "2832000"},
            {cubic_meter, "2.832"}}},
    {.id = cubic_centimeter,
     .names = i18n::texts("volume.cubic_centimeter"),
     .symbols = "cm3|cm³|cc|ccm",
     .physical = {.scale = 1e-6_exact, .source = "SI: 1e-6 cubic metre"},
     .to = {{cubic_inch, "1 / 16.387"},
            {cubic_foot, "1 / 28317"},
            {cubic_yard, "1 / 764600"},
            {register_ton, "1 / 2832000"},
            {cubic_centimeter, kSameValue},
            {cubic_meter, "1 / 1000000"}}},
    {.id = cubic_meter,
     .names = i18n::texts("volume.cubic_meter"),
     .symbols = "m3|m³|cu m|cubic metre|cubic metres|cubic meters",
     .physical = {.scale = 1_exact, .source = "SI unit of volume"},
     .to = {{cubic_inch, "61023.7441"},
            {cubic_foot, "35.3146667"},
            {cubic_yard, "1.30795062"},
            {register_ton, "0.353146667"},
            {cubic_centimeter, "1000000"},
            {cubic_meter, kSameValue}}},
};

// units_of also requires each unit to have a positive scale numerator and a non-empty source.
constexpr auto kCatalogueUnits = units_of(kUnits);
// The cells come out row-major with six per row, so the register ton (3) to cubic metre (5) cell
// is number 3 * 6 + 5 = 23, the text "2.832".
constexpr auto kCells = cells_of(kUnits);
constexpr ConversionTable kTable{ConversionTable::Kind::factors, std::size(kUnits), kCells};

}  // namespace

const Category kVolumeCategory{
    number_of(CategoryId::volume), "volume", kCatalogueUnits, {}, &kTable};

}  // namespace vantile::quantities
