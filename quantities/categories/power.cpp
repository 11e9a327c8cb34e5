/*
 * Defines the power category: five units, each with its names, typed symbols, exact physical value
 * in watts and a row of conversion factors. The unit list and the factor table are derived from
 * these entries at compile time.
 */
#include "quantities/categories/categories.h"
#include "quantities/categories/physical_definitions.h"
#include "quantities/categories/unit_entry.h"

namespace vantile::quantities {
namespace {

using namespace physical;

// The power units, in table order.
enum Id : std::uint8_t {
    watt,
    // One kgf·m/s is kStandardGravity watts, 9.80665 W.
    kgm_per_second,
    // kCv works out to 75 * 9.80665 = 735.49875 W.
    cv,
    // kHp works out to 550 * 0.3048 m * 0.45359237 kg * 9.80665 = 745.69987158227 W; this row's
    // watt factor rounds it to 745.69987158.
    hp,
    // Must stay last: kcal_per_hour + 1 gives the five factors each row holds. Its physical value
    // is 4186.8 J / 3600 s = 1.163 W.
    kcal_per_hour,
};

// Each unit with the key of its names in the language files (i18n/languages/), the other names
// people type, its physical value in watts with its source, and its row of the table: the factor
// that converts it to each unit.
constexpr UnitEntry<Id, kcal_per_hour + 1> kUnits[] = {
    {.id = watt,
     .names = i18n::texts("power.watt"),
     .symbols = "W|watts|kW=1e3|MW=1e6",
     .physical = {.scale = 1_exact, .source = "SI unit of power"},
     .to = {{watt, kSameValue},
            {kgm_per_second, "1.0197 * 10^-1"},
            {cv, "1.3596 * 10^-3"},
            {hp, "1 / 745.699872"},
            {kcal_per_hour, "860.2 / 1000"}}},
    {.id = kgm_per_second,
     .names = i18n::texts("power.kgm_per_second"),
     .symbols = "kgf·m/s|kgf m/s",
     .physical = {.scale = kStandardGravity, .source = "kilogram-force metre per second"},
     .to = {{watt, "9.80665"},
            {kgm_per_second, kSameValue},
            {cv, "1.3333 * 10^-2"},
            {hp, "1 / 76.04"},
            {kcal_per_hour, "8.43597098"}}},
    {.id = cv,
     .names = i18n::texts("power.cv"),
     .symbols = "PS|ch|metric horsepower|cavallo|cavalli|cavallo vapore|cavalli "
                "vapore|Pferdestärke|Pferdestärken",
     .physical = {.scale = kCv, .source = "metric horsepower: 75 kgf·m/s"},
     .to = {{watt, "7.355 * 10^2"},
            {kgm_per_second, "75"},
            {cv, kSameValue},
            {hp, "0.986321577"},
            {kcal_per_hour, "6.325418247 * 10^2"}}},
    {.id = hp,
     .names = i18n::texts("power.hp"),
     .symbols = "bhp|horsepower",
     .physical = {.scale = kHp, .source = "mechanical horsepower: 550 ft·lbf/s"},
     .to = {{watt, "745.69987158"},
            {kgm_per_second, "76.04"},
            {cv, "1.013868117"},
            {hp, kSameValue},
            {kcal_per_hour, "641.45103"}}},
    {.id = kcal_per_hour,
     .names = i18n::texts("power.kcal_per_hour"),
     .symbols = "kcal/hr",
     .physical = {.scale = kKilocalorie / 3600_exact,
                  .source = "International Table kilocalorie per hour"},
     .to = {{watt, "1.1625"},
            {kgm_per_second, "1.1854 * 10^-1"},
            {cv, "1.5806 * 10^-3"},
            {hp, "1 / 641.45103"},
            {kcal_per_hour, kSameValue}}},
};

// Both are taken from kUnits, so the units and the table rows keep one order.
constexpr auto kCatalogueUnits = units_of(kUnits);
constexpr auto kCells = cells_of(kUnits);
// A factors table sized by std::size(kUnits), which is 5.
constexpr ConversionTable kTable{ConversionTable::Kind::factors, std::size(kUnits), kCells};

}  // namespace

// The empty list order shows the units in table order in every language, as unit_in_row reads it.
const Category kPowerCategory{
    number_of(CategoryId::power), "potenza", kCatalogueUnits, {}, &kTable};

}  // namespace vantile::quantities
