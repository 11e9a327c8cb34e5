#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>

#include "quantities/quantity.h"
#include "tests/quantities/bit_exact.h"

// A conversion between two names of the same unit, or between the units that a table declares
// to be the same quantity, copies the input: no factor is applied, not even one close to 1.

namespace vantile::quantities {
namespace {

using testing_support::same_bits;

// Values that any multiplication by a factor other than exactly 1 would change, and values that
// arithmetic would not reproduce bit for bit (signed zero, a NaN with a payload).
const double kInputs[] = {
    0.1,
    123.456,
    -7.25,
    1e308,
    4.9e-324,
    -0.0,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::bit_cast<double>(std::uint64_t{0x7ff8000000000123}),
    std::bit_cast<double>(std::uint64_t{0xfff0000000000001}),
};

void expect_copies(const Category& category, const Unit& from, const Unit& to) {
    for (const std::string_view from_name : from.names) {
        for (const std::string_view to_name : to.names) {
            for (const double value : kInputs) {
                SCOPED_TRACE(::testing::Message() << "\"" << from_name << "\" -> \"" << to_name
                                                  << "\", " << testing_support::digits(value));
                EXPECT_TRUE(same_bits(value, convert(category, from_name, to_name, value)));
            }
        }
    }
}

TEST(SameUnit, EveryNamePairOfEveryUnitCopiesTheInput) {
    for (const Category& category : categories()) {
        if (category.table == nullptr) continue;
        SCOPED_TRACE(category.routine);
        for (const Unit& unit : category.units) expect_copies(category, unit, unit);
    }
}

struct SameQuantity {
    int category;
    std::string_view first;  // English names
    std::string_view second;
};

TEST(SameUnit, UnitsOfTheSameQuantityCopyInBothDirections) {
    const SameQuantity pairs[] = {
        {1, "geographic Mile (nautical, knot)", "english nautical Mile (knot)"},
        {7, "Knot", "Miles (geog.) per hour"},
        {11, "Kilogram / sq. centimeter", "metric Atmosphere (At)"},
    };
    for (const auto& [number, first, second] : pairs) {
        const Category& c = category(number);
        const auto a = c.find(first);
        const auto b = c.find(second);
        ASSERT_TRUE(a && b) << first << ", " << second;
        expect_copies(c, c.units[*a], c.units[*b]);
        expect_copies(c, c.units[*b], c.units[*a]);
    }
}

}  // namespace
}  // namespace vantile::quantities
