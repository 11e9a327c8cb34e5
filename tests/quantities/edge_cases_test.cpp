/*
 * Each named routine (lunghezza, area, volume and the rest) takes a from-name, a to-name and a
 * value and returns an optional double. expect_examples runs a list of worked conversions through
 * one routine and compares each result bit for bit with same_bits, tracing the value and both
 * names on failure. Names of different languages are mixed within one example, since a routine
 * accepts any language's name of its category. The UnknownNames tests cover the other side: texts
 * that are not names of the category, and the number systems category, give no value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "quantities/quantity.h"
#include "tests/quantities/bit_exact.h"

// Worked conversions of each category, each compared bit for bit with the double the table's
// expression gives: where a factor is a single-precision quotient the expected value is written
// with all its digits, otherwise as the same expression in double arithmetic.

namespace vantile::quantities {
namespace {

using testing_support::same_bits;

using Routine = std::optional<double> (*)(std::string_view, std::string_view, double);

// One worked conversion: value in unit from, expected exactly in unit to.
struct Example {
    std::string_view from;
    std::string_view to;
    double value;
    double expected;
};

// The structured binding takes the fields in declaration order, so Example must keep from, to,
// value and expected in that order.
void expect_examples(Routine routine, std::span<const Example> examples) {
    for (const auto& [from, to, value, expected] : examples) {
        SCOPED_TRACE(::testing::Message() << value << " \"" << from << "\" -> \"" << to << "\"");
        // same_bits takes the optional itself, so a missing result fails with a message naming the
        // expected value instead of being dereferenced.
        EXPECT_TRUE(same_bits(expected, routine(from, to, value)));
    }
}

// Gives 10 to an integer power through std::pow, so expectations such as ten_to(-5) are the double
// that pow returns rather than a decimal literal, which need not have the same bits.
double ten_to(int exponent) {
    return std::pow(10.0, exponent);
}

TEST(LengthExamples, MatchBitForBit) {
    // Line to Inch at 1 gives 0.0833333358168602, not the double nearest one twelfth, and Inch to
    // Foot at 12 gives 1.0000000298023224, which is 12 times that same value, so twelve inches
    // come out a little over one foot.
    const Example examples[] = {
        {"Pollice", "Meter", 3, 0.025399978 * 3},
        {"Zentimeter", "Millimetro", 0.7, 10 * 0.7},
        {"Line", "Inch", 1, 0.0833333358168602},
        {"Inch", "Foot", 12, 1.0000000298023224},
        {"Millimeter", "Meter", 1000, 1.0000000474974513},
        {"Millimeter", "Kilometer", 1, 1.0 / 1000000},
        {"Furlong", "Line", 1, 95040},
        {"Furlong", "english Mile (London)", 1, 0.13199999928474426},
        {"Furlong", "statute Mile", 1, 0.125},
        {"Angstrom", "Fermi", 1, 100000},
        {"Fermi", "Angstrom", 1, ten_to(-5)},
        {"Centimeter", "Angstrom", 1, ten_to(8)},
        {"Meter", "Chain", 1, 1 / 20.11676},
        {"Kilometer", "Chain", 1, 1 / 0.02011676},
        {"international nautical Mile", "Chain", 1, 92},
        {"Chain", "international nautical Mile", 92, (1 / 92.06245652) * 92},
        {"english Mile (London)", "Furlong", 1, 7.5757575035095215},
        {"nautical League", "Fermi", 1, 5555.55 * ten_to(15)},
        {"Fermi", "nautical League", 1, ten_to(-15) / 5555.55},
    };
    expect_examples(lunghezza, examples);
}

TEST(AreaExamples, MatchBitForBit) {
    // "Acri" and "Acres" name one unit, so both give 4840 square yards. Square meter to Acres
    // divides by 4046.87 while Acres to square meter gives 4046.8, so the two directions are not
    // exact inverses.
    const Example examples[] = {
        {"Acri", "square Yard", 1, 4840},
        {"Acres", "Yarde quadrate", 1, 4840},
        {"Rood", "Acres", 1, 0.25},
        {"square Foot", "square Yard", 1, 0.1111111119389534},
        {"Hectares", "Are", 1, 100},
        {"square meter", "Are", 1, 0.009999999776482582},
        {"square meter", "Hectares", 1, 0.00009999999747378752},
        {"square Mile", "square centimeter", 1, 25899824000},
        {"square Mile", "Acres", 1, 640},
        {"Campo padovano", "square meter", 1, 3862.6},
        {"Campo veneziano", "square meter", 1, 5204.7},
        {"square Yard", "Campo padovano", 1, 0.836126 / 3862.6},
        {"Are", "square Rod (Pole, Perch)", 1, 102400 / 25899.824},
        {"square Rod (Pole, Perch)", "Rood", 1, 0.025},
        {"Hectares", "square kilometer", 1, 0.01},
        {"square kilometer", "Rood", 1, 1000000 / 1011.712},
        {"square meter", "Acres", 1, 1 / 4046.87},
        {"Acres", "square meter", 1, 4046.8},
        {"square kilometer", "square Foot", 1, (1 / 9.290304) * std::pow(10000.0, 2)},
        {"square centimeter", "square Mile", 1, (1 / 2589982.4) / std::pow(100.0, 2)},
    };
    expect_examples(area, examples);
}

TEST(VolumeExamples, MatchBitForBit) {
    // Cubic centimeter to cubic inch divides by 16.387 while the other direction multiplies by
    // 16.387064, so 16.387064 cubic centimeters come out slightly above one cubic inch.
    const Example examples[] = {
        {"cubic Foot", "cubic Inch", 1, 1728},
        {"cubic Inch", "cubic Foot", 1, 0.0005787037080153823},
        {"Register-ton (tonnage)", "cubic Yard", 1, 3.7037036418914795},
        {"Register-ton (tonnage)", "cubic Foot", 1, 100},
        {"Register-ton (tonnage)", "cubic meter", 1, 2.832},
        {"cubic meter", "Register-ton (tonnage)", 1, 0.353146667},
        {"cubic Foot", "cubic centimeter", 1, 28316.8466},
        {"cubic centimeter", "cubic Foot", 1, 0.000035314475098857656},
        {"cubic Inch", "cubic centimeter", 1, 16.387064},
        {"cubic centimeter", "cubic Inch", 16.387064, (1 / 16.387) * 16.387064},
        {"Kubikyard", "metro cubico", 2, 0.764554858 * 2},
    };
    expect_examples(volume, examples);
}

TEST(LiquidExamples, MatchBitForBit) {
    // Pint to Barrel (english) at 1000 gives exactly 1000 times its result at 1,
    // 3.4722222480922937 against 0.0034722222480922937, so the value only scales the factor.
    const Example examples[] = {
        {"Gill (english)", "Gill (american)", 1, 1.200760778},
        {"Gill (american)", "Gill (english)", 1, 0.83280535},
        {"Pint (english)", "Barrel (english)", 1000, 3.4722222480922937},
        {"Pint (english)", "Barrel (english)", 1, 0.0034722222480922937},
        {"Pint (english)", "Barrel (american)", 1, 0.004765175301587302},
        {"Barrel (american)", "Barrel (english)", 1, 0.832578238 * 31.5 / 36},
        {"Gallon (american)", "Barrel (american)", 1, 0.031746031746031744},
        {"Gallon (american)", "Hogshead (american)", 1, 0.01587301678955555},
        {"Barrel (american)", "Gill (english)", 1, 0.832578238 * 1008},
        {"Quart (english)", "Hogshead (american)", 1, 0.0047660310000000004},
        {"Litro", "Hectoliter", 7, 0.01 * 7},
        {"Ettolitro", "Liter", 7, 100 * 7},
        {"Gallone inglese (Imperial gallon)", "Liter", 1, 4.545963},
    };
    expect_examples(liquidi, examples);
}

TEST(DryExamples, MatchBitForBit) {
    // The imperial gallon's Italian, English and German names all give the same 4.545963 liters.
    // The German name with hectoliters uses 0.04545963 one way and its reciprocal the other way.
    const Example examples[] = {
        {"Gallone (Imperial gallon)", "Litro", 1, 4.545963},
        {"Gallon (Imperial gallon)", "Liter", 1, 4.545963},
        {"englisch Gallon (Imperial Gallon)", "Hektoliter", 1, 0.04545963},
        {"Liter", "Gallone (Imperial gallon)", 1, 1 / 4.545963},
        {"Hectoliter", "englisch Gallon (Imperial Gallon)", 1, 1 / 0.04545963},
        {"Last", "Gill (english)", 1, 20480},
        {"Gill (english)", "Last", 1, 4.882812572759576e-05},
        {"Quarter (english)", "Last", 1, 0.10000000149011612},
        {"Peck (american)", "Pint (american)", 1, 16},
        {"Bushel (american)", "Quart (american)", 1, 32},
        {"Pint (american)", "Bushel (american)", 1, 0.015625},
        {"Staio (Bushel americano)", "Quarter (inglese)", 1, 248.0696938 / 2048},
        {"Liter", "Quarter (english)", 1, 0.003437193874920515},
        {"Liter", "Last", 1, 1 / 2909.35},
        {"Gill (english)", "Pint (american)", 1, 0.257991282},
        {"Pint (american)", "Gill (english)", 1, 3.876099965},
        {"Pint (american)", "Last", 1, 3.876099965 / 20480},
    };
    expect_examples(aridi, examples);
}

TEST(WeightExamples, MatchBitForBit) {
    // Gram to Pound troy divides by 373.342 while Pound troy to Gram multiplies by 373.242, and
    // Dram to Ounce is 16 * 27.3438 / 7000 while Ounce to Dram is exactly 16. Each direction keeps
    // its own constant, and the expectations copy it.
    const Example examples[] = {
        {"Stone", "Troygrain", 1, 98000},
        {"(long) Ton (english)", "Troygrain", 1, 15680000},
        {"(long) Ton (english)", "Ounce", 1, 35840},
        {"english Cwt (hundredweight)", "Ounce troy", 1, 1633.3333333333333},
        {"english Cwt (hundredweight)", "Ounce", 1, 1792},
        {"Pound troy", "Ounce troy", 1, 12},
        {"Ounce troy", "Pound troy", 1, 0.0833333358168602},
        {"english Cwt (hundredweight)", "Quarter (english)", 1, 4},
        {"short Ton (american)", "Quarter (english)", 1, 71.42857360839844},
        {"Troygrain", "short Ton (american)", 1, 7.142857142857142e-08},
        {"Troygrain", "Pound", 1, 0.0001428571413271129},
        {"Troygrain", "Stone", 1, 1.0204081632653061e-05},
        {"Ounce troy", "Tonn (metric)", 1, 31.103496 / 1000000},
        {"Quarter (american)", "Gram", 1, 11399},
        {"Quarter (american)", "Kilogram", 1, 11.39900016784668},
        {"Kilogram", "Tonn (metric)", 1000, 1.0000000474974513},
        {"Libbra", "Kilogramm", 3, 453.59243 / 1000 * 3},
        {"Dram", "Ounce", 1, 16 * 27.3438 / 7000},
        {"Ounce", "Dram", 1, 16},
        {"Ounce troy", "Dram", 1, 5760 / (12 * 27.3438)},
        {"Pound troy", "Gram", 1, 373.242},
        {"Gram", "Pound troy", 1, 1 / 373.342},
    };
    expect_examples(peso, examples);
}

TEST(SpeedExamples, MatchBitForBit) {
    // c (light) to Meter per second gives exactly 299792458, while Kilometer per hour to c (light)
    // divides the rounded 0.277777778 by 2.99792458 * 10^8 computed with pow.
    const Example examples[] = {
        {"Knot", "Statute Miles per hour", 1, 1.1515151262283325},
        {"Statute Miles per hour", "Knot", 1, 0.8684210777282715},
        {"Meter per second", "c (light)", 1, 3.3356409519815204e-09},
        {"c (light)", "Meter per second", 1, 299792458},
        {"Miles (geog.) per hour", "c (light)", 1, 1.7170968421701211e-09},
        {"Knot", "c (light)", 1, 1.7170973193728576e-09},
        {"Mach (sound)", "Kilometer per hour", 1, 1193.2559999999999},
        {"Kilometer per hour", "Knot", 1, 0.5396123562433899},
        {"Kilometer per hour", "Miles (geog.) per hour", 1, 0.5396124072001562},
        {"Knot", "Foot per second", 1, 1.688888888889},
        {"Miles (geog.) per hour", "Foot per second", 1, 1.6888888889},
        {"Kilometer per hour", "c (light)", 1, 0.277777778 / (2.99792458 * ten_to(8))},
    };
    expect_examples(velocita, examples);
}

TEST(SpeedExamples, KnotToMeterPerSecondAndBackIsNotTheIdentity) {
    // One knot to meter per second and back gives 1.0000000937176061 rather than 1, because the
    // two directions use factors that are not exact reciprocals.
    const auto there = velocita("Knot", "Meter per second", 1);
    ASSERT_TRUE(there.has_value());
    EXPECT_TRUE(same_bits(1.0000000937176061, velocita("Meter per second", "Knot", *there)));
}

TEST(PressureExamples, MatchBitForBit) {
    // Millibar to Bar at 1000 gives 1.0000000474974513, the same bits as Millimeter to Meter and
    // Kilogram to Tonn (metric) at 1000, so all three thousandths carry the same rounding.
    const Example examples[] = {
        {"Bar", "Pascal", 1, 100000},
        {"Pascal", "Bar", 1, ten_to(-5)},
        {"Millibar", "Bar", 1000, 1.0000000474974513},
        {"Bar", "Millibar", 1, 1000},
        {"Millibar", "Kilogram / sq. meter", 1, 10.197162129779283},
        {"Kilogram / sq. meter", "physical Atmosphere (Atm)", 1, 9.677731577539816e-05},
        {"physical Atmosphere (Atm)", "Torr", 1, 760},
        {"metric Atmosphere (At)", "Torr", 1, 735.5591999999999},
        {"Dine/sq.centimeter (Barie)", "Bar", 1, 1e-06},
        {"Kilogram / sq. meter", "Kilogram / sq. centimeter", 1, 0.00009999999747378752},
        {"Pascal", "metric Atmosphere (At)", 1, 10.19759524 * ten_to(-6)},
        {"Atmosfera metrica (At)", "Pascal", 1, 98066.5},
        {"physisch Atmosphäre (Atm)", "Kilogramm / Quadratmeter", 1, 10333},
    };
    expect_examples(pressione, examples);
}

TEST(TemperatureExamples, MatchBitForBit) {
    // Fahrenheit and Celsius meet exactly at -40, and Celsius to Kelvin at -273.15 lands on 0.
    // Celsius to Rankine at 0 gives 491.66998697519296, not 491.67, and Celsius to Reamur at 100
    // gives 80.0000011920929, while Reamur to Celsius at 80 gives exactly 100.
    const Example examples[] = {
        {"Fahrenheit", "Celsius", 212, 100},
        {"Fahrenheit", "Celsius", -40, -40},
        {"Celsius", "Fahrenheit", -40, -40},
        {"Celsius", "Kelvin", -273.15, 0},
        {"Kelvin", "Celsius", 0, -273.15},
        {"Rankine", "Fahrenheit", 0, -459.66999999999996},
        {"Fahrenheit", "Rankine", 0, 459.66999999999996},
        {"Celsius", "Rankine", 0, 491.66998697519296},
        {"Celsius", "Reamur", 100, 80.0000011920929},
        {"Reamur", "Celsius", 80, 100},
        {"Reamur", "Fahrenheit", 80, 212},
        {"Kelvin", "Rankine", -10, -17.999999523162842},
    };
    expect_examples(temperatura, examples);
}

TEST(WorkExamples, MatchBitForBit) {
    // kWh to kcal at 1 gives exactly 860, yet kcal to kWh at 860 gives 0.9999999962747097, because
    // that direction's factor 0.0011627906933426857 is not exactly one 860th.
    const Example examples[] = {
        {"kWh", "joule", 1, 3.6 * ten_to(6)},
        {"kWh", "kcal", 1, 860},
        {"kcal", "kWh", 860, 0.9999999962747097},
        {"kcal", "kWh", 1, 0.0011627906933426857},
        {"joule", "erg", 1, ten_to(7)},
        {"erg", "joule", 1, ten_to(-7)},
        {"Kgm", "joule", 1, 9.80665},
        {"joule", "Kgm", 1, 1.0197 * ten_to(-1)},
        {"HPh", "CVh", 1, 1 / 0.986321747},
        {"CVh", "HPh", 1, 0.986321747},
        {"joule", "kcal", 1, 2.38845897 * ten_to(-4)},
        {"kcal", "joule", 1, 4.186 * ten_to(3)},
    };
    expect_examples(lavoro, examples);
}

TEST(PowerExamples, MatchBitForBit) {
    // CV to HP is 0.986321577 but HP to CV is 1.013868117, and HP to watt is 745.69987158 while
    // watt to HP divides by 745.699872, so each direction keeps its own rounded constant.
    const Example examples[] = {
        {"CV", "watt", 1, 7.355 * ten_to(2)},
        {"CV", "Kgm/s", 1, 75},
        {"HP", "watt", 1, 745.69987158},
        {"watt", "HP", 1, 1 / 745.699872},
        {"watt", "kcal/ora", 1, 860.2 / 1000},
        {"kcal/ora", "Kgm/s", 1, 1.1854 * ten_to(-1)},
        {"Kgm/s", "kcal/ora", 1, 8.43597098},
        {"kcal/Stunde", "Kgm/Sekunde", 1, 1.1854 * ten_to(-1)},
        {"CV", "HP", 1, 0.986321577},
        {"HP", "CV", 1, 1.013868117},
    };
    expect_examples(potenza, examples);
}

// A text that is not a name of the routine's category, however close, gives no result.
struct NotAUnit {
    Routine routine;
    std::string_view from;
    std::string_view to;
};

TEST(UnknownNames, GiveNoResult) {
    // Each text differs from a real name of the routine's category: it belongs to another
    // category, or differs in language, case, a trailing space, a missing letter or a missing
    // umlaut; an empty text on either side gives nothing too.
    const NotAUnit cases[] = {
        {lunghezza, "Meter", "Liter"},
        {lunghezza, "Liter", "Meter"},
        {lunghezza, "Foot (piede)", "Meter"},
        {lunghezza, "Meter ", "Foot"},
        {lunghezza, "Meter", ""},
        {lunghezza, "", "Meter"},
        {area, "square Mile", "Miglio inglese (Londra)"},
        {area, "Acre", "square meter"},
        {volume, "cubic Inch", "Pollici quadrati"},
        {liquidi, "Liter", "Gallone (Imperial gallon)"},
        {liquidi, "Gill (english)", "Peck (english)"},
        {aridi, "Gallone inglese (Imperial gallon)", "Liter"},
        {aridi, "Liter", "Barrel (english)"},
        {peso, "Pound", "Libbra troy "},
        {peso, "Tonne", "Gram"},
        {velocita, "Nodo", "Knot "},
        {velocita, "Knot", "knot"},
        {pressione, "Pascal", "pascal"},
        {pressione, "Atmosfera fisica (Atm)", "physisch Atmosphare (Atm)"},
        {temperatura, "Celsius", ""},
        {temperatura, "celsius", "Kelvin"},
        {temperatura, "Kelvin", "Reaumur"},
        {lavoro, "kcal/h", "kcal"},
        {lavoro, "kcal", "kcal/h"},
        {potenza, "Kgm/s", "Kgm"},
        {potenza, "kcal/ora", "kcal/Ora"},
    };
    for (const auto& [routine, from, to] : cases) {
        SCOPED_TRACE(::testing::Message() << "\"" << from << "\" -> \"" << to << "\"");
        // Every case passes 1.0, so only the names decide that there is no result.
        EXPECT_EQ(routine(from, to, 1.0), std::nullopt);
    }
}

TEST(UnknownNames, NumberSystemsHaveNoFactorTable) {
    // Even the same name on both sides gives no value, so equal names are not treated as a plain
    // copy of the input in this category.
    EXPECT_EQ(convert(category(CategoryId::number_systems), "decimal", "binary", 5), std::nullopt);
    EXPECT_EQ(convert(category(CategoryId::number_systems), "decimali", "decimali", 5),
              std::nullopt);
}

}  // namespace
}  // namespace vantile::quantities
