#include "quantities/catalogue.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "quantities/tables/tables.h"

namespace vantile::quantities {
namespace {

// Unit names in Italian, English and German, in table order.

constexpr Unit kLengthUnits[] = {
    // length
    {{"Line", "Line", "Line"}},
    {{"Pollice", "Inch", "Inch"}},
    {{"Foot (Piede)", "Foot", "Foot"}},
    {{"Yard (Yarda)", "Yard", "Yard"}},
    {{"Fathom (Braccio)", "Fathom", "Fathom"}},
    {{"Rod, Pole, Perch (Pertica)", "Rod, Pole, Perch (Pertica)", "Rod, Pole, Perch (Pertica)"}},
    {{"Chain (Catena)", "Chain", "Chain"}},
    {{"Furlong", "Furlong", "Furlong"}},
    {{"Statute Mile (Miglio Terrestre)", "statute Mile", "statute Mile"}},
    {{"Miglio inglese (Londra)", "english Mile (London)", "englisch Mile (London)"}},
    {{"Miglio marino internazionale", "international nautical Mile",
      "international nautical Mile"}},
    {{"Miglio geografico (nautico, nodo)", "geographic Mile (nautical, knot)",
      "geographic Mile (nautical, Knoten)"}},
    {{"Miglio nautico inglese, nodo (knot)", "english nautical Mile (knot)",
      "englisch nautical Mile (Knoten)"}},
    {{"Lega", "League", "League"}},
    {{"Nautical League (Lega marina)", "nautical League", "nautical League"}},
    {{"Fermi", "Fermi", "Fermi"}},
    {{"Angstrom", "Angstrom", "Angstrom"}},
    {{"Nano", "Nanometer", "Nanometer"}},
    {{"Micro", "Micrometer", "Micrometer"}},
    {{"Millimetro", "Millimeter", "Millimeter"}},
    {{"Centimetro", "Centimeter", "Zentimeter"}},
    {{"Metro", "Meter", "Meter"}},
    {{"Chilometro", "Kilometer", "Kilometer"}},
};

constexpr Unit kAreaUnits[] = {
    // area
    {{"Pollici quadrati", "square Inch", "square Inch"}},
    {{"Piedi quadrati", "square Foot", "square Foot"}},
    {{"Yarde quadrate", "square Yard", "square Yard"}},
    {{"Rod (Pole, Perch) quadrato", "square Rod (Pole, Perch)", "square Rod (Pole, Perch)"}},
    {{"Rood", "Rood", "Rood"}},
    {{"Acri", "Acres", "Acres"}},
    {{"Miglia quadrate", "square Mile", "square Mile"}},
    {{"Are", "Are", "Ar"}},
    {{"Campo padovano", "Campo padovano", "Campo padovano"}},
    {{"Campo veneziano", "Campo veneziano", "Campo veneziano"}},
    {{"Ettari", "Hectares", "Hektar"}},
    {{"cm quadrati", "square centimeter", "Quadratzentimeter"}},
    {{"metri quadrati", "square meter", "Quadratmeter"}},
    {{"Chilometri quadrati", "square kilometer", "Quadratkilometer"}},
};

constexpr Unit kVolumeUnits[] = {
    // solid volume
    {{"Pollice cubo", "cubic Inch", "Kubikinch"}},
    {{"Piede cubo", "cubic Foot", "Kubikfoot"}},
    {{"Yarda cubica", "cubic Yard", "Kubikyard"}},
    {{"Register-ton (stazza navi)", "Register-ton (tonnage)", "Register-ton (Netregistertonne)"}},
    {{"centimetro cubico", "cubic centimeter", "Kubikzentimeter"}},
    {{"metro cubico", "cubic meter", "Kubikmeter"}},
};

constexpr Unit kLiquidUnits[] = {
    // liquid capacity
    {{"Gill (inglese)", "Gill (english)", "Gill (englisch)"}},
    {{"Pinta (inglese)", "Pint (english)", "Pint (englisch)"}},
    {{"Quarto (inglese)", "Quart (english)", "Quart (englisch)"}},
    {{"Gallone inglese (Imperial gallon)", "Gallon (Imperial gallon)",
      "englisch Gallon (Imperial Gallon)"}},
    {{"Barile (inglese)", "Barrel (english)", "Barrel (englisch)"}},
    {{"Gill (americano)", "Gill (american)", "Gill (amerikanisch)"}},
    {{"Pinta (americana)", "Pint (american)", "Pint (amerikanisch)"}},
    {{"Quarto (americano)", "Quart (american)", "Quart (amerikanisch)"}},
    {{"Gallone (americano)", "Gallon (american)", "Gallon (amerikanisch)"}},
    {{"Barile (americano)", "Barrel (american)", "Barrel (amerikanisch)"}},
    {{"Hogshead (americano)", "Hogshead (american)", "Hogshead (amerikanisch)"}},
    {{"Litro", "Liter", "Liter"}},
    {{"Ettolitro", "Hectoliter", "Hektoliter"}},
};

constexpr Unit kDryUnits[] = {
    // dry capacity
    {{"Gill (inglese)", "Gill (english)", "Gill (englisch)"}},
    {{"Pinta (inglese)", "Pint (english)", "Pint (englisch)"}},
    {{"Quarto (inglese)", "Quart (english)", "Quart (englisch)"}},
    {{"Gallone (Imperial gallon)", "Gallon (Imperial gallon)",
      "englisch Gallon (Imperial Gallon)"}},
    {{"Peck (inglese)", "Peck (english)", "Peck (english)"}},
    {{"Staio (Bushel inglese)", "Bushel (english)", "Bushel (englisch)"}},
    {{"Quarter (inglese)", "Quarter (english)", "Quarter (englisch)"}},
    {{"Last", "Last", "Last"}},
    {{"Pinta (americana)", "Pint (american)", "Pint (amerikanisch)"}},
    {{"Quarto (americano)", "Quart (american)", "Quart (amerikanisch)"}},
    {{"Peck (americano)", "Peck (american)", "Peck (amerikanisch)"}},
    {{"Staio (Bushel americano)", "Bushel (american)", "Bushel (amerikanisch)"}},
    {{"Litro", "Liter", "Liter"}},
    {{"Ettolitro", "Hectoliter", "Hektoliter"}},
};

constexpr Unit kWeightUnits[] = {
    // weight
    {{"Troygrain (per preziosi)", "Troygrain", "Troygrain"}},
    {{"Dramma", "Dram", "Dram"}},
    {{"Oncia troy", "Ounce troy", "Ounce troy"}},
    {{"Libbra troy", "Pound troy", "Pound troy"}},
    {{"Oncia", "Ounce", "Ounce"}},
    {{"Libbra", "Pound", "Pound"}},
    {{"Stone", "Stone", "Stone"}},
    {{"Quarter (inglese)", "Quarter (english)", "Quarter (englisch)"}},
    {{"Quarter (americano)", "Quarter (american)", "Quarter (amerikanisch)"}},
    {{"Cwt (Centale o quintale inglese)", "english Cwt (hundredweight)",
      "englisch Cwt (Hundredweight)"}},
    {{"Cwt (Centale o quintale americano)", "american Cwt (hundredweight)",
      "amerikanisch Cwt (Hundredweight)"}},
    {{"Tonnellata corta (americana)", "short Ton (american)", "short Ton (amerikanisch)"}},
    {{"Tonnellata lunga (inglese)", "(long) Ton (english)", "(long) Ton (englisch)"}},
    {{"Grammo", "Gram", "Gramm"}},
    {{"Chilogrammo", "Kilogram", "Kilogramm"}},
    {{"Quintale (metrico)", "Quintal (metric)", "Doppelzentner"}},
    {{"Tonnellata", "Tonn (metric)", "Tonne (metrisch)"}},
};

constexpr Unit kSpeedUnits[] = {
    // speed
    {{"Nodo", "Knot", "Knoten"}},
    {{"Piedi al secondo", "Foot per second", "Foot pro Sekunde"}},
    {{"Miglia geo. all'ora", "Miles (geog.) per hour", "Miles (geog.) pro Stunde"}},
    {{"Miglia terrestri all'ora", "Statute Miles per hour", "Statute Miles pro Stunde"}},
    {{"Mach (suono)", "Mach (sound)", "Mach (Schall)"}},
    {{"c (luce)", "c (light)", "c (Licht)"}},
    {{"Metri/s", "Meter per second", "Meter pro Sekunde"}},
    {{"Chilometri/h", "Kilometer per hour", "Kilometer pro Stunde"}},
};

constexpr Unit kTemperatureUnits[] = {
    // temperature
    {{"Fahrenheit", "Fahrenheit", "Fahrenheit"}},
    {{"Celsius", "Celsius", "Celsius"}},
    {{"Kelvin", "Kelvin", "Kelvin"}},
    {{"Rankine", "Rankine", "Rankine"}},
    {{"Reamur", "Reamur", "Reamur"}},
};

constexpr Unit kWorkUnits[] = {
    // work
    {{"joule", "joule", "joule"}}, {{"erg", "erg", "erg"}}, {{"Kgm", "Kgm", "Kgm"}},
    {{"CVh", "CVh", "CVh"}},       {{"HPh", "HPh", "HPh"}}, {{"kWh", "kWh", "kWh"}},
    {{"kcal", "kcal", "kcal"}},    {{"BTU", "BTU", "BTU"}},
};

constexpr Unit kPowerUnits[] = {
    // power
    {{"watt", "watt", "watt"}}, {{"Kgm/s", "Kgm/s", "Kgm/Sekunde"}},     {{"CV", "CV", "CV"}},
    {{"HP", "HP", "HP"}},       {{"kcal/ora", "kcal/h", "kcal/Stunde"}},
};

constexpr Unit kPressureUnits[] = {
    // pressure
    {{"Chilogrammi su metro quadro", "Kilogram / sq. meter", "Kilogramm / Quadratmeter"}},
    {{"Chilogrammi su centimetro quadro", "Kilogram / sq. centimeter",
      "Kilogramm / Quadratzentimeter"}},
    {{"Pounds / sq.Inch (Libbra/Pollice quadrato)", "Pounds / sq. Inch", "Pounds / sq. Inch"}},
    {{"Pascal", "Pascal", "Pascal"}},
    {{"Dine/centimetro quadrato (Barie)", "Dine/sq.centimeter (Barie)",
      "Dine/Quadratzentimeter (Barie)"}},
    {{"Bar", "Bar", "Bar"}},
    {{"Millibar", "Millibar", "Millibar"}},
    {{"Torr", "Torr", "Torr"}},
    {{"Atmosfera fisica (Atm)", "physical Atmosphere (Atm)", "physisch Atmosphäre (Atm)"}},
    {{"Atmosfera metrica (At)", "metric Atmosphere (At)", "metrisch Atmosphäre (At)"}},
};

constexpr Unit kNumberSystemsUnits[] = {
    // number systems
    {{"decimali", "decimal", "Dezimalzahlen"}},
    {{"esadecimali", "hexadecimal", "Hexadezimalzahlen"}},
    {{"binari", "binary", "Binärzahlen"}},
};

// The Italian area list shows the square mile before the acre; the other lists follow the
// table order.
constexpr std::uint8_t kItalianAreaRows[] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13};

const Category kCategories[] = {
    {1, "lunghezza", kLengthUnits, {}, &kLengthFactors},
    {2, "area", kAreaUnits, {kItalianAreaRows, {}, {}}, &kAreaFactors},
    {3, "volume", kVolumeUnits, {}, &kVolumeFactors},
    {4, "liquidi", kLiquidUnits, {}, &kLiquidFactors},
    {5, "aridi", kDryUnits, {}, &kDryFactors},
    {6, "peso", kWeightUnits, {}, &kWeightFactors},
    {7, "velocità", kSpeedUnits, {}, &kSpeedFactors},
    {8, "temperatura", kTemperatureUnits, {}, &kTemperatureFormulas},
    {9, "lavoro", kWorkUnits, {}, &kWorkFactors},
    {10, "potenza", kPowerUnits, {}, &kPowerFactors},
    {11, "pressione", kPressureUnits, {}, &kPressureFactors},
    {12, "numeri", kNumberSystemsUnits, {}, nullptr},
};
static_assert(std::size(kCategories) == kCategoryCount);

}  // namespace

const Unit& Category::unit_in_row(i18n::Language language, std::size_t row) const {
    const auto order = list_order[i18n::index_of(language)];
    return units[order.empty() ? row : order[row]];
}

std::optional<std::size_t> Category::find(std::string_view name) const {
    for (std::size_t position = 0; position < units.size(); ++position) {
        const auto& names = units[position].names;
        if (std::find(names.begin(), names.end(), name) != names.end()) return position;
    }
    return std::nullopt;
}

const Category& category(int number) {
    if (number < 1 || number > kCategoryCount) {
        throw std::out_of_range("no category " + std::to_string(number));
    }
    return kCategories[number - 1];
}

std::span<const Category> categories() {
    return kCategories;
}

}  // namespace vantile::quantities
