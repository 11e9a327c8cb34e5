/*
 * Defines the speed category: eight units, each with its names, typed symbols, exact physical
 * value in metres per second and a row of eight conversion factors written as arithmetic strings.
 * The unit list and the factor table are then derived from these entries at compile time. The
 * physical values are built from the legal definitions, while the factors are kept as their own
 * written values.
 */
#include "quantities/categories/categories.h"
#include "quantities/categories/physical_definitions.h"
#include "quantities/categories/unit_entry.h"

namespace vantile::quantities {
namespace {

using namespace physical;

// The speed units, in table order.
enum Id : std::uint8_t {
    // knot and geographic_mile_per_hour have the same physical value, 6080 * 0.3048 m / 3600 s =
    // 0.5147733... m/s, and convert to each other with kSameValue.
    knot,
    // Its physical value is kFoot, 0.3048 m/s.
    foot_per_second,
    // This unit is also 6080 feet per hour, so its row matches knot's. Converting to
    // statute_mile_per_hour, 10 of either gives 10 * 6080 / 5280 ≈ 11.52.
    geographic_mile_per_hour,
    // The statute mile gives 5280 * 0.3048 m / 3600 s = 0.44704 m/s. One mph is 5280 / 6080 ≈
    // 0.868 knots in the table.
    statute_mile_per_hour,
    // Mach is a fixed 331.46 m/s here, so its factors multiply or divide by 331.46 and do not
    // depend on temperature.
    mach,
    // Its physical value is exactly 299792458 m/s, so one light speed is about 904,460 Mach at
    // 331.46 m/s.
    light,
    // This is the category's base unit: its physical scale is 1, and every other scale is a number
    // of these.
    meter_per_second,
    // Must stay last: kilometer_per_hour + 1 gives the eight factors each row holds. Its scale, 1
    // / 3.6, is 0.2777... m/s.
    kilometer_per_hour,
};

// Each unit with the key of its names in the language files (i18n/languages/), the other names
// people type, its physical value in metres per second with its source, and its row of the table:
// the factor that converts it to each unit.
constexpr UnitEntry<Id, kilometer_per_hour + 1> kUnits[] = {
    {.id = knot,
     .names = i18n::texts("speed.knot"),
     .symbols = "kn|kt|knots|nodi",
     .physical = {.scale = kAdmiraltyMile / 3600_exact,
                  .source = "the Admiralty knot, 6080 feet per hour"},
     .to = {{knot, kSameValue},
            {foot_per_second, "1.688888888889"},
            {geographic_mile_per_hour, kSameValue},
            {statute_mile_per_hour, "6080 / 5280"},
            {mach, "0.514772826 / 331.46"},
            {light, "0.514772826 / 2.99792458 * 10^-8"},
            {meter_per_second, "0.514772826"},
            {kilometer_per_hour, "1.853182175"}}},
    {.id = foot_per_second,
     .names = i18n::texts("speed.foot_per_second"),
     .symbols = "ft/s|fps",
     .physical = {.scale = kFoot, .source = "the international foot per second"},
     .to = {{knot, "0.5921053"},
            {foot_per_second, kSameValue},
            {geographic_mile_per_hour, "0.5921053"},
            {statute_mile_per_hour, "3600 / 5280"},
            {mach, "0.3047997 / 331.46"},
            {light, "0.3047997 / 2.99792458 * 10^-8"},
            {meter_per_second, "0.3047997"},
            {kilometer_per_hour, "1.09727892"}}},
    {.id = geographic_mile_per_hour,
     .names = i18n::texts("speed.geographic_mile_per_hour"),
     .symbols = "",
     .physical = {.scale = kAdmiraltyMile / 3600_exact,
                  .source = "the Admiralty mile, 6080 feet, per hour"},
     .to = {{knot, kSameValue},
            {foot_per_second, "1.6888888889"},
            {geographic_mile_per_hour, kSameValue},
            {statute_mile_per_hour, "6080 / 5280"},
            {mach, "0.514772826 / 331.46"},
            {light, "6080 / 5280 * 0.447039445 / 2.99792458 * 10^-8"},
            {meter_per_second, "0.514772778"},
            {kilometer_per_hour, "1.853182"}}},
    {.id = statute_mile_per_hour,
     .names = i18n::texts("speed.statute_mile_per_hour"),
     .symbols = "mph|mi/h",
     .physical = {.scale = kStatuteMile / 3600_exact,
                  .source = "the statute mile, 5280 feet, per hour"},
     .to = {{knot, "5280 / 6080"},
            {foot_per_second, "1.4666666667"},
            {geographic_mile_per_hour, "5280 / 6080"},
            {statute_mile_per_hour, kSameValue},
            {mach, "0.447039445 / 331.46"},
            {light, "0.447039445 / 2.99792458 * 10^-8"},
            {meter_per_second, "0.447039445"},
            {kilometer_per_hour, "1.6093426"}}},
    {.id = mach,
     .names = i18n::texts("speed.mach"),
     .symbols = "Ma|mach",
     .physical = {.scale = 331.46_exact,
                  .source = "speed of sound in dry air near 0 °C; this table's Mach is 331.46 m/s"},
     .to = {{knot, "1.942604666 * 331.46"},
            {foot_per_second, "3.280843124 * 331.46"},
            {geographic_mile_per_hour, "1.9426046666 * 331.46"},
            {statute_mile_per_hour, "2.236938238 * 331.46"},
            {mach, kSameValue},
            {light, "331.46 / 2.99792458 * 10^-8"},
            {meter_per_second, "3.3146 * 10^2"},
            {kilometer_per_hour, "3.6 * 331.46"}}},
    {.id = light,
     .names = i18n::texts("speed.light"),
     .symbols = "c|speed of light",
     .physical = {.scale = 299792458_exact, .source = "SI: exact by the definition of the metre"},
     .to = {{knot, "1.942604666 * 2.99792458 * 10^8"},
            {foot_per_second, "3.280843124 * 2.99792458 * 10^8"},
            {geographic_mile_per_hour, "1.9426046666 * 2.99792458 * 10^8"},
            {statute_mile_per_hour, "2.236938238 * 2.99792458 * 10^8"},
            {mach, "2.99792458 * 10^8 / 331.46"},
            {light, kSameValue},
            {meter_per_second, "2.99792458 * 10^8"},
            {kilometer_per_hour, "3.6 * 2.99792458 * 10^8"}}},
    {.id = meter_per_second,
     .names = i18n::texts("speed.meter_per_second"),
     .symbols = "m/s|mps|metres per second|meters per second",
     .physical = {.scale = 1_exact, .source = "SI unit of speed"},
     .to = {{knot, "1.942604666"},
            {foot_per_second, "3.280843124"},
            {geographic_mile_per_hour, "1.9426046666"},
            {statute_mile_per_hour, "2.236938238"},
            {mach, "1 / 331.46"},
            {light, "1 / 2.99792458 * 10^-8"},
            {meter_per_second, kSameValue},
            {kilometer_per_hour, "3.6"}}},
    {.id = kilometer_per_hour,
     .names = i18n::texts("speed.kilometer_per_hour"),
     .symbols = "km/h|kmh|kph|km/hr|kilometres per hour|kilometers per hour",
     .physical = {.scale = 1_exact / 3.6_exact, .source = "1000 m per 3600 s"},
     .to = {{knot, "1 / 1.853182175"},
            {foot_per_second, "0.911345312"},
            {geographic_mile_per_hour, "1 / 1.853182"},
            {statute_mile_per_hour, "0.621371733"},
            {mach, "0.277777778 / 331.46"},
            {light, "0.277777778 / (2.99792458 * 10^8)"},
            {meter_per_second, "0.277777778"},
            {kilometer_per_hour, kSameValue}}},
};

// Both are taken from kUnits, so list position and table position agree for every unit.
constexpr auto kCatalogueUnits = units_of(kUnits);
constexpr auto kCells = cells_of(kUnits);
// A factors table sized by std::size(kUnits), eight units, over the cells built from the same
// entries.
constexpr ConversionTable kTable{ConversionTable::Kind::factors, std::size(kUnits), kCells};

}  // namespace

// The empty list order shows the units in enum order in every language. A per-language list order
// could reorder the rows without moving the table.
const Category kSpeedCategory{
    number_of(CategoryId::speed), "velocità", kCatalogueUnits, {}, &kTable};

}  // namespace vantile::quantities
