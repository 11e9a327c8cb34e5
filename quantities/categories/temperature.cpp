#include "quantities/categories/categories.h"
#include "quantities/categories/unit_entry.h"

namespace vantile::quantities {
namespace {

// The temperature units, in table order.
enum Id : std::uint8_t {
    fahrenheit,
    celsius,
    kelvin,
    rankine,
    reamur,
};

// Temperature: one formula per pair of scales, in the input value v. A ratio of two whole numbers
// in parentheses, such as (9 / 5), is a single-precision quotient; every operation with v is done
// in double precision. Rankine is always reached through Kelvin.
//
// Each unit with the key of its names in the language files (i18n/languages/), the other names
// people type, its physical value in kelvin with its source, and its row of the table: the formula
// in the input value v that converts it to each unit.
constexpr UnitEntry<Id, reamur + 1> kUnits[] = {
    {.id = fahrenheit,
     .names = i18n::texts("temperature.fahrenheit"),
     .symbols = "°F|F|degF|ºF|degree Fahrenheit|degrees Fahrenheit|grado Fahrenheit|gradi "
                "Fahrenheit|Grad Fahrenheit",
     .physical = {.scale = 5.0_exact / 9_exact,
                  .offset = 459.67_exact,
                  .source = "(v + 459.67) × 5/9 kelvin"},
     .to = {{fahrenheit, kSameValue},
            {celsius, "(v - 32) * 5 / 9"},
            {kelvin, "(v - 32) * 5 / 9 + 273.15"},
            {rankine, "((v - 32) * 5 / 9 + 273.15) * 9 / 5"},
            {reamur, "(v - 32) * 4 / 9"}}},
    {.id = celsius,
     .names = i18n::texts("temperature.celsius"),
     .symbols = "°C|C|degC|ºC|centigrade|degree Celsius|degrees Celsius|grado Celsius|gradi "
                "Celsius|Grad Celsius",
     .physical = {.scale = 1_exact, .offset = 273.15_exact, .source = "v + 273.15 kelvin"},
     .to = {{fahrenheit, "32 + v * 9 / 5"},
            {celsius, kSameValue},
            {kelvin, "273.15 + v"},
            {rankine, "(9 / 5) * (273.15 + v)"},
            {reamur, "(4 / 5) * v"}}},
    {.id = kelvin,
     .names = i18n::texts("temperature.kelvin"),
     .symbols = "K|degK|kelvins",
     .physical = {.scale = 1_exact, .source = "SI base unit of temperature"},
     .to = {{fahrenheit, "32 + (-273.15 + v) * 9 / 5"},
            {celsius, "-273.15 + v"},
            {kelvin, kSameValue},
            {rankine, "(9 / 5) * v"},
            {reamur, "(4 / 5) * (v - 273.15)"}}},
    {.id = rankine,
     .names = i18n::texts("temperature.rankine"),
     .symbols = "°R|R|degR",
     .physical = {.scale = 5.0_exact / 9_exact, .source = "v × 5/9 kelvin"},
     .to = {{fahrenheit, "((5 / 9) * v - 273.15) * 9 / 5 + 32"},
            {celsius, "-273.15 + (5 / 9) * v"},
            {kelvin, "(5 / 9) * v"},
            {rankine, kSameValue},
            {reamur, "(4 / 5) * ((5 / 9) * v - 273.15)"}}},
    {.id = reamur,
     .names = i18n::texts("temperature.reamur"),
     .symbols = "°Ré|°Re|Ré|Réaumur|degRe",
     .physical = {.scale = 1.25_exact,
                  .offset = 218.52_exact,
                  .source = "(v + 218.52) × 5/4 kelvin: 80 °Ré is 100 °C"},
     .to = {{fahrenheit, "(9 / 4) * v + 32"},
            {celsius, "(5 / 4) * v"},
            {kelvin, "273.15 + (5 / 4) * v"},
            {rankine, "(9 / 5) * (273.15 + (5 / 4) * v)"},
            {reamur, kSameValue}}},
};

constexpr auto kCatalogueUnits = units_of(kUnits);
constexpr auto kCells = cells_of(kUnits);
constexpr ConversionTable kTable{ConversionTable::Kind::formulas, std::size(kUnits), kCells};

}  // namespace

const Category kTemperatureCategory{
    number_of(CategoryId::temperature), "temperatura", kCatalogueUnits, {}, &kTable};

}  // namespace vantile::quantities
