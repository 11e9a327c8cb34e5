#include "quantities/categories/categories.h"
#include "quantities/categories/physical_definitions.h"
#include "quantities/categories/unit_entry.h"

namespace vantile::quantities {
namespace {

using namespace physical;

// The work units, in table order.
enum Id : std::uint8_t {
    joule,
    erg,
    kgm,
    cvh,
    hph,
    kwh,
    kcal,
    btu,
};

// Work and energy. CVh to kcal is 6.325418247 * 10^2, the power table's CV to kcal/h factor: one
// CV kept for an hour is one CVh, one kcal/h kept for an hour is one kcal. It lies between the
// reciprocal of kcal to CVh (632.71) and CVh to HPh times HPh to kcal (632.42).
//
// Each unit with the key of its names in the language files (i18n/languages/), the other names
// people type, its physical value in joules with its source, and its row of the table: the factor
// that converts it to each unit.
constexpr UnitEntry<Id, btu + 1> kUnits[] = {
    {.id = joule,
     .names = i18n::texts("work.joule"),
     .symbols = "J|joules|kJ=1e3|MJ=1e6",
     .physical = {.scale = 1_exact, .source = "SI unit of energy"},
     .to = {{joule, kSameValue},
            {erg, "10^7"},
            {kgm, "1.0197 * 10^-1"},
            {cvh, "3.7767 * 10^-7"},
            {hph, "3.72506136 * 10^-7"},
            {kwh, "2.7778 * 10^-7"},
            {kcal, "2.38845897 * 10^-4"},
            {btu, "9.482 * 10^-4"}}},
    {.id = erg,
     .names = i18n::texts("work.erg"),
     .symbols = "ergs",
     .physical = {.scale = 1e-7_exact, .source = "CGS: 1e-7 joule"},
     .to = {{joule, "10^-7"},
            {erg, kSameValue},
            {kgm, "1.0197 * 10^-8"},
            {cvh, "3.7767 * 10^-14"},
            {hph, "3.72506136 * 10^-14"},
            {kwh, "2.7778 * 10^-14"},
            {kcal, "2.38845897 * 10^-11"},
            {btu, "9.482 * 10^-11"}}},
    {.id = kgm,
     .names = i18n::texts("work.kgm"),
     .symbols = "kgf·m|kgf m",
     .physical = {.scale = kStandardGravity,
                  .source = "kilogram-force metre, standard gravity 9.80665 m/s²"},
     .to = {{joule, "9.80665"},
            {erg, "9.80665 * 10^7"},
            {kgm, kSameValue},
            {cvh, "3.7037 * 10^-6"},
            {hph, "3.653078275 * 10^-6"},
            {kwh, "2.7241 * 10^-6"},
            {kcal, "2.34227811 * 10^-3"},
            {btu, "9.299 * 10^-3"}}},
    {.id = cvh,
     .names = i18n::texts("work.cvh"),
     .symbols = "PSh",
     .physical = {.scale = kCv * 3600_exact,
                  .source = "metric horsepower (75 kgf·m/s) for one hour"},
     .to = {{joule, "2.6478 * 10^6"},
            {erg, "2.6478 * 10^13"},
            {kgm, "2.7 * 10^5"},
            {cvh, kSameValue},
            {hph, "0.986321747"},
            {kwh, "7.355 * 10^-1"},
            {kcal, "6.325418247 * 10^2"},
            {btu, "2.5107 * 10^3"}}},
    {.id = hph,
     .names = i18n::texts("work.hph"),
     .symbols = "hp h|hp·h",
     .physical = {.scale = kHp * 3600_exact,
                  .source = "mechanical horsepower (550 ft·lbf/s) for one hour"},
     .to = {{joule, "2.68451954 * 10^6"},
            {erg, "2.68451954 * 10^13"},
            {kgm, "2.737448 * 10^5"},
            {cvh, "1 / 0.986321747"},
            {hph, kSameValue},
            {kwh, "7.45699872 * 10^-1"},
            {kcal, "6.41186476 * 10^2"},
            {btu, "2.54443358 * 10^3"}}},
    {.id = kwh,
     .names = i18n::texts("work.kwh"),
     .symbols = "kW h|kW·h|kilowatt hour",
     .physical = {.scale = 3.6e6_exact, .source = "1000 W for 3600 s"},
     .to = {{joule, "3.6 * 10^6"},
            {erg, "3.6 * 10^13"},
            {kgm, "3.67097837 * 10^5"},
            {cvh, "1.3596"},
            {hph, "1.34102209"},
            {kwh, kSameValue},
            {kcal, "860"},
            {btu, "3.411214163 * 10^3"}}},
    {.id = kcal,
     .names = i18n::texts("work.kcal"),
     .symbols = "kilocalorie|kilocalories|chilocaloria|chilocalorie|Kilokalorie|Kilokalorien|cal="
                "1e-3|calorie=1e-3|calories=1e-3|caloria=1e-3|Kalorie=1e-3|Kalorien=1e-3",
     .physical = {.scale = kKilocalorie, .source = "International Table kilocalorie: 4186.8 J"},
     .to = {{joule, "4.186 * 10^3"},
            {erg, "4.186 * 10^10"},
            {kgm, "4.26934784 * 10^2"},
            {cvh, "1.5805 * 10^-3"},
            {hph, "1.55960869 * 10^-3"},
            {kwh, "1 / 860"},
            {kcal, kSameValue},
            {btu, "3.969202178"}}},
    {.id = btu,
     .names = i18n::texts("work.btu"),
     .symbols = "Btu",
     .physical = {.scale = 1055.05585262_exact,
                  .source = "International Table British thermal unit"},
     .to = {{joule, "1.05461 * 10^3"},
            {erg, "1.05461 * 10^10"},
            {kgm, "1.07546 * 10^2"},
            {cvh, "3.983 * 10^-4"},
            {hph, "3.93014779 * 10^-4"},
            {kwh, "2.93150753 * 10^-4"},
            {kcal, "2.51939799 * 10^-1"},
            {btu, kSameValue}}},
};

constexpr auto kCatalogueUnits = units_of(kUnits);
constexpr auto kCells = cells_of(kUnits);
constexpr ConversionTable kTable{ConversionTable::Kind::factors, std::size(kUnits), kCells};

}  // namespace

const Category kWorkCategory{number_of(CategoryId::work), "lavoro", kCatalogueUnits, {}, &kTable};

}  // namespace vantile::quantities
