#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "quantities/quantity.h"

// Checks every factor of every table against the ratio of the two units' physical values taken
// from their legal definitions, not from the tables. The tables round their factors by hand, so
// each category gets a relative tolerance just above its coarsest deliberate rounding. A few
// cells use another value for one of their units on purpose; they are listed below with the
// value they use and why, and are checked against that value instead.

namespace vantile::quantities {
namespace {

// Length, metre.
constexpr double kInch = 0.0254;
constexpr double kFoot = 12 * kInch;
constexpr double kYard = 3 * kFoot;
constexpr double kStatuteMile = 5280 * kFoot;
constexpr double kAdmiraltyMile = 6080 * kFoot;  // the British nautical mile
// Volume, litre.
constexpr double kImperialGallon = 4.54609;
constexpr double kUsGallon = 3.785411784;
constexpr double kUsBushel = 35.23907016688;
// Mass, gram.
constexpr double kGrain = 0.06479891;
constexpr double kPound = 7000 * kGrain;
// Pascal per kilogram-force per square metre, and joule per international kilocalorie.
constexpr double kStandardGravity = 9.80665;
constexpr double kKilocalorie = 4186.8;
// Watt per metric horsepower (CV: 75 kilogram-force metre per second) and per mechanical
// horsepower (HP: 550 foot pound-force per second).
constexpr double kCv = 75 * kStandardGravity;
constexpr double kHp = 550 * kFoot * kPound / 1000 * kStandardGravity;

struct Reference {
    std::string_view unit;  // English name
    double value;           // in the category's base unit
};

// Cells that take `unit` as `value` instead of its reference value.
struct StatedValue {
    std::string_view unit;
    double value;
    std::vector<std::string_view> towards;  // cells from `unit` to these units
    std::vector<std::string_view> from;     // cells from these units to `unit`
    std::string_view reason;
};

struct PhysicalCheck {
    std::string name;
    int category;
    double tolerance;  // relative
    std::vector<Reference> units;
    std::vector<StatedValue> stated = {};
};

void PrintTo(const PhysicalCheck& check, std::ostream* out) {
    *out << check.name;
}

std::vector<PhysicalCheck> checks() {
    const std::vector<std::string_view> metric_lengths = {"Fermi",      "Angstrom",   "Nanometer",
                                                          "Micrometer", "Millimeter", "Centimeter",
                                                          "Meter",      "Kilometer"};
    const std::vector<std::string_view> metric_masses = {"Gram", "Kilogram", "Quintal (metric)",
                                                         "Tonn (metric)"};
    auto with = [](std::vector<std::string_view> names, std::vector<std::string_view> more) {
        names.insert(names.begin(), more.begin(), more.end());
        return names;
    };
    return {
        // 0.15 %: the geographic and English nautical Mile to statute Mile is 1.15, not
        // 6080 / 5280 = 1.1515 (0.13 %).
        {"Length",
         1,
         1.5e-3,
         {{"Line", kInch / 12},
          {"Inch", kInch},
          {"Foot", kFoot},
          {"Yard", kYard},
          {"Fathom", 2 * kYard},
          {"Rod, Pole, Perch (Pertica)", 16.5 * kFoot},
          {"Chain", 66 * kFoot},
          {"Furlong", 660 * kFoot},
          {"statute Mile", kStatuteMile},
          {"english Mile (London)", 5000 * kFoot},
          {"international nautical Mile", 1852},
          {"geographic Mile (nautical, knot)", kAdmiraltyMile},
          {"english nautical Mile (knot)", kAdmiraltyMile},
          // Land leagues have no one definition (from about 3.9 to 5.6 km); the League of this
          // table is 4452 m throughout.
          {"League", 4452},
          {"nautical League", 3 * kAdmiraltyMile},
          {"Fermi", 1e-15},
          {"Angstrom", 1e-10},
          {"Nanometer", 1e-9},
          {"Micrometer", 1e-6},
          {"Millimeter", 1e-3},
          {"Centimeter", 1e-2},
          {"Meter", 1},
          {"Kilometer", 1e3}},
         {{"Line", 0.00212, with(metric_lengths, {"international nautical Mile", "League"}),
           with(metric_lengths, {"League", "nautical League"}),
           "the Line's cells with the metric units and the League, its cell towards the "
           "international nautical Mile and its cell from the nautical League take the Line as "
           "2.12 mm, not 1/12 inch (2.1167 mm); 2100000 such Lines make the League of 4452 m"}}},
        // 0.002 %: the Acre is 4046.8 square meter (4046.856).
        {"Area",
         2,
         2e-5,
         {{"square Inch", kInch * kInch},
          {"square Foot", kFoot * kFoot},
          {"square Yard", kYard * kYard},
          {"square Rod (Pole, Perch)", 16.5 * kFoot * 16.5 * kFoot},
          {"Rood", 1210 * kYard * kYard},
          {"Acres", 4840 * kYard * kYard},
          {"square Mile", kStatuteMile * kStatuteMile},
          {"Are", 100},
          // Local field measures with no legal definition today: the table's own areas.
          {"Campo padovano", 3862.6},
          {"Campo veneziano", 5204.7},
          {"Hectares", 1e4},
          {"square centimeter", 1e-4},
          {"square meter", 1},
          {"square kilometer", 1e6}}},
        // 0.02 %: the Register-ton is 2.832 cubic meter (2.8317).
        {"Volume",
         3,
         2e-4,
         {{"cubic Inch", kInch * kInch * kInch},
          {"cubic Foot", kFoot * kFoot * kFoot},
          {"cubic Yard", kYard * kYard * kYard},
          {"Register-ton (tonnage)", 100 * kFoot * kFoot * kFoot},
          {"cubic centimeter", 1e-6},
          {"cubic meter", 1}}},
        // 0.02 %: the American barrel is 119.22 Liter (119.24).
        {"Liquid capacity",
         4,
         2e-4,
         {{"Gill (english)", kImperialGallon / 32},
          {"Pint (english)", kImperialGallon / 8},
          {"Quart (english)", kImperialGallon / 4},
          {"Gallon (Imperial gallon)", kImperialGallon},
          {"Barrel (english)", 36 * kImperialGallon},
          {"Gill (american)", kUsGallon / 32},
          {"Pint (american)", kUsGallon / 8},
          {"Quart (american)", kUsGallon / 4},
          {"Gallon (american)", kUsGallon},
          {"Barrel (american)", 31.5 * kUsGallon},
          {"Hogshead (american)", 63 * kUsGallon},
          {"Liter", 1},
          {"Hectoliter", 100}}},
        // 0.1 %: the British bushel is 65.98801308 American pints (66.0516).
        {"Dry capacity",
         5,
         1e-3,
         {{"Gill (english)", kImperialGallon / 32},
          {"Pint (english)", kImperialGallon / 8},
          {"Quart (english)", kImperialGallon / 4},
          {"Gallon (Imperial gallon)", kImperialGallon},
          {"Peck (english)", 2 * kImperialGallon},
          {"Bushel (english)", 8 * kImperialGallon},
          {"Quarter (english)", 64 * kImperialGallon},
          {"Last", 640 * kImperialGallon},
          {"Pint (american)", kUsBushel / 64},
          {"Quart (american)", kUsBushel / 32},
          {"Peck (american)", kUsBushel / 4},
          {"Bushel (american)", kUsBushel},
          {"Liter", 1},
          {"Hectoliter", 100}}},
        // 0.001 %: the american Cwt is 45359 Gram (45359.237).
        {"Weight",
         6,
         1e-5,
         {{"Troygrain", kGrain},
          {"Dram", kPound / 256},
          {"Ounce troy", 480 * kGrain},
          {"Pound troy", 5760 * kGrain},
          {"Ounce", kPound / 16},
          {"Pound", kPound},
          {"Stone", 14 * kPound},
          {"Quarter (english)", 28 * kPound},
          {"Quarter (american)", 25 * kPound},
          {"english Cwt (hundredweight)", 112 * kPound},
          {"american Cwt (hundredweight)", 100 * kPound},
          {"short Ton (american)", 2000 * kPound},
          {"(long) Ton (english)", 2240 * kPound},
          {"Gram", 1},
          {"Kilogram", 1e3},
          {"Quintal (metric)", 1e5},
          {"Tonn (metric)", 1e6}},
         {{"Quarter (american)", 11399, metric_masses, metric_masses,
           "the metric cells of the American quarter take it as 11399 g, not 25 pounds "
           "(11339.8 g)"},
          {"Pound troy",
           373.342,
           {},
           metric_masses,
           "the metric rows divide by 373.342 g, while the troy pound's own row says 373.242 g"}}},
        // 0.001 %: the Statute Mile per hour is 0.447039445 Meter per second (0.44704).
        {"Speed",
         7,
         1e-5,
         {{"Knot", kAdmiraltyMile / 3600},
          {"Foot per second", kFoot},
          {"Miles (geog.) per hour", kAdmiraltyMile / 3600},
          {"Statute Miles per hour", kStatuteMile / 3600},
          // The speed of sound depends on the air; the Mach of this table is 331.46 m/s, about
          // that of dry air at 0 degrees Celsius.
          {"Mach (sound)", 331.46},
          {"c (light)", 299792458},
          {"Meter per second", 1},
          {"Kilometer per hour", 1 / 3.6}}},
        // 0.01 %: the physical atmosphere is 10333 kilogram per square meter (10332.27).
        {"Pressure",
         11,
         1e-4,
         {{"Kilogram / sq. meter", kStandardGravity},
          {"Kilogram / sq. centimeter", kStandardGravity * 1e4},
          {"Pounds / sq. Inch", kPound / 1000 * kStandardGravity / (kInch * kInch)},
          {"Pascal", 1},
          {"Dine/sq.centimeter (Barie)", 0.1},
          {"Bar", 1e5},
          {"Millibar", 100},
          {"Torr", 101325.0 / 760},
          {"physical Atmosphere (Atm)", 101325},
          {"metric Atmosphere (At)", kStandardGravity * 1e4}}},
        // 0.05 %: kcal to CVh is 1.5805e-3 (1.58124e-3).
        {"Work",
         9,
         5e-4,
         {{"joule", 1},
          {"erg", 1e-7},
          {"Kgm", kStandardGravity},
          {"CVh", kCv * 3600},
          {"HPh", kHp * 3600},
          {"kWh", 3.6e6},
          {"kcal", kKilocalorie},
          {"BTU", 1055.05585262}}},
        // 0.05 %: Kgm/s to kcal/h is 8.43597098 (8.43220).
        {"Power",
         10,
         5e-4,
         {{"watt", 1},
          {"Kgm/s", kStandardGravity},
          {"CV", kCv},
          {"HP", kHp},
          {"kcal/h", kKilocalorie / 3600}}},
    };
}

bool contains(const std::vector<std::string_view>& names, std::string_view name) {
    for (const std::string_view n : names) {
        if (n == name) return true;
    }
    return false;
}

// The value of the unit `unit` that the cell from `from` to `to` should use, if stated.
std::optional<double> stated_value(const PhysicalCheck& check, std::string_view unit,
                                   std::string_view from, std::string_view to) {
    for (const StatedValue& stated : check.stated) {
        if (stated.unit != unit) continue;
        if (unit == from && contains(stated.towards, to)) return stated.value;
        if (unit == to && contains(stated.from, from)) return stated.value;
    }
    return std::nullopt;
}

double relative_difference(double actual, double expected) {
    return std::abs(actual / expected - 1);
}

class PhysicalCheckTest : public ::testing::TestWithParam<PhysicalCheck> {
  protected:
    // The factor of the cell: the conversion of the value 1.
    double factor(std::string_view from, std::string_view to) const {
        const auto result = convert(category(GetParam().category), from, to, 1.0);
        if (!result) ADD_FAILURE() << "no result for \"" << from << "\" -> \"" << to << "\"";
        return result.value_or(std::nan(""));
    }
};

TEST_P(PhysicalCheckTest, ReferencesNameEveryUnitOnce) {
    const PhysicalCheck& check = GetParam();
    const Category& c = category(check.category);
    ASSERT_EQ(check.units.size(), c.unit_count());
    for (std::size_t position = 0; position < check.units.size(); ++position) {
        EXPECT_EQ(c.find(check.units[position].unit), position) << check.units[position].unit;
    }
}

TEST_P(PhysicalCheckTest, EveryFactorMatchesThePhysicalRatio) {
    const PhysicalCheck& check = GetParam();
    for (const Reference& from : check.units) {
        for (const Reference& to : check.units) {
            if (from.unit == to.unit) continue;
            const double from_value =
                stated_value(check, from.unit, from.unit, to.unit).value_or(from.value);
            const double to_value =
                stated_value(check, to.unit, from.unit, to.unit).value_or(to.value);
            const double actual = factor(from.unit, to.unit);
            EXPECT_LE(relative_difference(actual, from_value / to_value), check.tolerance)
                << "\"" << from.unit << "\" -> \"" << to.unit << "\": factor " << actual
                << ", physical ratio " << from_value / to_value;
        }
    }
}

// A cell listed with a stated value does differ from the physical ratio; otherwise the list
// would excuse a cell that needs no excuse.
TEST_P(PhysicalCheckTest, StatedValuesExcuseOnlyCellsThatNeedIt) {
    const PhysicalCheck& check = GetParam();
    auto reference = [&](std::string_view unit) {
        for (const Reference& r : check.units) {
            if (r.unit == unit) return r.value;
        }
        ADD_FAILURE() << "no reference for \"" << unit << "\"";
        return std::nan("");
    };
    for (const StatedValue& stated : check.stated) {
        SCOPED_TRACE(stated.reason);
        for (const std::string_view to : stated.towards) {
            EXPECT_GT(relative_difference(factor(stated.unit, to),
                                          reference(stated.unit) / reference(to)),
                      check.tolerance)
                << "\"" << stated.unit << "\" -> \"" << to << "\"";
        }
        for (const std::string_view from : stated.from) {
            EXPECT_GT(relative_difference(factor(from, stated.unit),
                                          reference(from) / reference(stated.unit)),
                      check.tolerance)
                << "\"" << from << "\" -> \"" << stated.unit << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, PhysicalCheckTest, ::testing::ValuesIn(checks()));

// Temperature: each formula against the exact conversion through the kelvin.
double to_kelvin(std::string_view scale, double v) {
    if (scale == "Fahrenheit") return (v + 459.67) * 5 / 9;
    if (scale == "Celsius") return v + 273.15;
    if (scale == "Rankine") return v * 5 / 9;
    if (scale == "Reamur") return v * 5 / 4 + 273.15;
    return v;
}

double from_kelvin(std::string_view scale, double k) {
    if (scale == "Fahrenheit") return k * 9 / 5 - 459.67;
    if (scale == "Celsius") return k - 273.15;
    if (scale == "Rankine") return k * 9 / 5;
    if (scale == "Reamur") return (k - 273.15) * 4 / 5;
    return k;
}

// 1e-6 relative: the single-precision ratios (9 / 5), (5 / 9) and (4 / 5) are off by at most
// 5e-8; a scale or offset error is far larger.
TEST(TemperatureFormulas, MatchExactConversions) {
    const std::string_view scales[] = {"Fahrenheit", "Celsius", "Kelvin", "Rankine", "Reamur"};
    for (const std::string_view from : scales) {
        for (const std::string_view to : scales) {
            for (const double v : {-40.0, 0.0, 37.0, 100.0, 1000.0}) {
                const double exact = from_kelvin(to, to_kelvin(from, v));
                const auto actual = temperatura(from, to, v);
                ASSERT_TRUE(actual.has_value()) << from << " -> " << to;
                EXPECT_NEAR(*actual, exact, 1e-6 * std::max(std::abs(exact), 1.0))
                    << v << " " << from << " -> " << to;
            }
        }
    }
}

}  // namespace
}  // namespace vantile::quantities
