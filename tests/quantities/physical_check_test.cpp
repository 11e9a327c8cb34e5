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

// Checks every factor of every table against the ratio of the two units' physical values, the
// definitions that each unit carries beside its table row (and that vantile-cli --exact converts
// through), not the tables. The tables round their factors by hand, so each category gets a
// relative tolerance just above its coarsest deliberate rounding. A few cells use another value
// for one of their units on purpose; they are listed below with the value they use and why, and
// are checked against that value instead.

namespace vantile::quantities {
namespace {

// Cells that take `unit` (its English name) as `value` instead of its physical value.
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
         {{"Line", 0.00212, with(metric_lengths, {"international nautical Mile", "League"}),
           with(metric_lengths, {"League", "nautical League"}),
           "the Line's cells with the metric units and the League, its cell towards the "
           "international nautical Mile and its cell from the nautical League take the Line as "
           "2.12 mm, not 1/12 inch (2.1167 mm); 2100000 such Lines make the League of 4452 m"}}},
        // 0.002 %: the Acre is 4046.8 square meter (4046.856).
        {"Area", 2, 2e-5},
        // 0.02 %: the Register-ton is 2.832 cubic meter (2.8317).
        {"Volume", 3, 2e-4},
        // 0.02 %: the American barrel is 119.22 Liter (119.24).
        {"Liquid capacity", 4, 2e-4},
        // 0.1 %: the British bushel is 65.98801308 American pints (66.0516).
        {"Dry capacity", 5, 1e-3},
        // 0.001 %: the american Cwt is 45359 Gram (45359.237).
        {"Weight",
         6,
         1e-5,
         {{"Quarter (american)", 11399, metric_masses, metric_masses,
           "the metric cells of the American quarter take it as 11399 g, not 25 pounds "
           "(11339.8 g)"},
          {"Pound troy",
           373.342,
           {},
           metric_masses,
           "the metric rows divide by 373.342 g, while the troy pound's own row says 373.242 g"}}},
        // 0.001 %: the Statute Mile per hour is 0.447039445 Meter per second (0.44704).
        {"Speed", 7, 1e-5},
        // 0.01 %: the physical atmosphere is 10333 kilogram per square meter (10332.27).
        {"Pressure", 11, 1e-4},
        // 0.05 %: kcal to CVh is 1.5805e-3 (1.58124e-3).
        {"Work", 9, 5e-4},
        // 0.05 %: Kgm/s to kcal/h is 8.43597098 (8.43220).
        {"Power", 10, 5e-4},
    };
}

struct Reference {
    std::string_view unit;  // English name
    double value;           // in the category's unit
};

// The physical value of every unit of the category, in table order.
std::vector<Reference> references(int number) {
    std::vector<Reference> all;
    for (const Unit& unit : category(number).units) {
        all.push_back({unit.names[1], unit.physical.scale.approximate()});
    }
    return all;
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

TEST_P(PhysicalCheckTest, EveryFactorMatchesThePhysicalRatio) {
    const PhysicalCheck& check = GetParam();
    const auto units = references(check.category);
    for (const Reference& from : units) {
        for (const Reference& to : units) {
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
    const auto units = references(check.category);
    auto reference = [&](std::string_view unit) {
        for (const Reference& r : units) {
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

// The physical categories other than temperature convert in proportion: no unit has an offset.
TEST(PhysicalValues, OnlyTemperaturesHaveAnOffset) {
    for (const Category& c : categories()) {
        if (c.is(CategoryId::number_systems) || c.is(CategoryId::temperature)) continue;
        for (const Unit& unit : c.units)
            EXPECT_EQ(unit.physical.offset.numerator, 0) << unit.names[1];
    }
}

// Temperature: each formula, and each scale's physical value, against the exact conversion
// through the kelvin.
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

TEST(TemperatureScales, PhysicalValuesGiveTheKelvin) {
    const Category& temperature = category(CategoryId::temperature);
    for (const Unit& unit : temperature.units) {
        for (const double v : {-40.0, 0.0, 37.0, 100.0, 1000.0}) {
            const double kelvin = to_kelvin(unit.names[1], v);
            EXPECT_NEAR(
                (v + unit.physical.offset.approximate()) * unit.physical.scale.approximate(),
                kelvin, 1e-12 * std::abs(kelvin))
                << v << " " << unit.names[1];
        }
    }
}

}  // namespace
}  // namespace vantile::quantities
