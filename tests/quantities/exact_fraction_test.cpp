/*
 * Tests that Fraction keeps sums, products and quotients exact and rounds only once, in
 * nearest_double, with ties going to the even double. It also tests that exact_decimal turns
 * decimal text into a Ratio or refuses it, and that Ratio arithmetic reduces its results and works
 * in constant expressions. Results are compared with same_bits, so the sign of zero and the last
 * bit both count.
 */
#include "quantities/exact_fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "quantities/exact_ratio.h"
#include "tests/quantities/bit_exact.h"

namespace vantile::quantities {
namespace {

using testing_support::same_bits;

// Above 2^53 doubles are 2 apart, so 2^53 + 1 lies halfway between 2^53 and 2^53 + 2, and 2^53 + 3
// lies halfway between 2^53 + 2 and 2^53 + 4.
constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

// The name becomes the test-name suffix through the instantiation's lambda, so each name must be
// unique and be a valid identifier.
struct Rounding {
    const char* name;
    Fraction exact;
    double expected;
};

void PrintTo(const Rounding& c, std::ostream* out) {
    *out << c.name;
}

class NearestDoubleTest : public ::testing::TestWithParam<Rounding> {};

TEST_P(NearestDoubleTest, RoundsOnce) {
    // A bit comparison tells -0.0 from 0.0, so NegativeZeroIsZero checks that the result is
    // positive zero.
    EXPECT_TRUE(same_bits(GetParam().expected, GetParam().exact.nearest_double()));
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, NearestDoubleTest,
    ::testing::Values(
        Rounding{"AThird", Fraction(Ratio{1, 3}), 1.0 / 3},
        Rounding{"MinusAThird", Fraction(Ratio{-1, 3}), -1.0 / 3},
        Rounding{"ExactDecimalOfTheFoot", Fraction(Ratio{381, 1250}), 0.3048},
        // Halfway between two doubles: to the even one.
        Rounding{"HalfwayRoundsDownToEven", Fraction(Ratio{kTwoTo53 + 1, 1}), 9007199254740992.0},
        Rounding{"HalfwayRoundsUpToEven", Fraction(Ratio{kTwoTo53 + 3, 1}), 9007199254740996.0},
        // Just above halfway: up, however little above.
        Rounding{"AboveHalfwayRoundsUp",
                 Fraction(Ratio{kTwoTo53 + 1, 1}) + Fraction(std::ldexp(1.0, -1000)),
                 9007199254740994.0},
        Rounding{"BelowHalfwayRoundsDown",
                 Fraction(Ratio{kTwoTo53 + 3, 1}) - Fraction(std::ldexp(1.0, -1000)),
                 9007199254740994.0},
        // Subnormal results keep only the bits above 2^-1074.
        Rounding{"SubnormalResult", Fraction(1e-310) * Fraction(Ratio{381, 1250}), 3.048e-311},
        Rounding{"BelowHalfTheSmallestDouble", Fraction(5e-324) * Fraction(Ratio{381, 1250}), 0.0},
        Rounding{"AboveTheSmallestDouble", Fraction(5e-324) * Fraction(Ratio{381, 125}), 1.5e-323},
        Rounding{"BeyondTheLargestDouble",
                 Fraction(std::numeric_limits<double>::max()) * Fraction(Ratio{2, 1}),
                 std::numeric_limits<double>::infinity()},
        Rounding{"LargestDoubleStays", Fraction(std::numeric_limits<double>::max()),
                 std::numeric_limits<double>::max()},
        Rounding{"NegativeZeroIsZero", Fraction(-0.0), 0.0},
        Rounding{"ZeroFromASum", Fraction(0.1) - Fraction(0.1), 0.0}),
    [](const ::testing::TestParamInfo<Rounding>& info) { return std::string(info.param.name); });

// The affine temperature formula, (v + 459.67) × 5/9 - 273.15, computed exactly.
TEST(FractionArithmetic, FahrenheitToCelsiusIsTheNearestDoubleOf340Ninths) {
    // 100 + 459.67 = 559.67, times 5/9 is 2798.35/9, and minus 273.15 = 2458.35/9 this leaves
    // exactly 340/9, which matches the correctly rounded double 340.0 / 9.
    const Fraction celsius =
        (Fraction(100.0) + Fraction(Ratio{45967, 100})) * Fraction(Ratio{5, 9}) -
        Fraction(Ratio{27315, 100});
    EXPECT_TRUE(same_bits(340.0 / 9, celsius.nearest_double()));
    // 1/3 divided by -3 is -1/9, so the sign of a negative divisor must carry into the result.
    EXPECT_TRUE(
        same_bits(-1.0 / 9, (Fraction(Ratio{1, 3}) / Fraction(Ratio{-3, 1})).nearest_double()));
}

struct Decimal {
    std::string_view text;
    std::optional<Ratio> expected;
};

TEST(ExactDecimal, ReadsDecimalsExactlyAndRefusesTheRest) {
    // The largest int64 is about 9.22e18, so 1e19 and the twenty-digit integer cannot be held.
    // 35.23907016688 is 3523907016688 / 10^11, which reduces by 16.
    const Decimal cases[] = {
        {"0.0254", Ratio{127, 5000}},
        {"1e-15", Ratio{1, 1000000000000000}},
        {"-3", Ratio{-3, 1}},
        {"+4.2E3", Ratio{4200, 1}},
        {"35.23907016688", Ratio{220244188543, 6250000000}},
        {"16.5", Ratio{33, 2}},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1.2.3", std::nullopt},
        {"abc", std::nullopt},
        {"1e19", std::nullopt},  // beyond 64 bits
        {"12345678901234567890", std::nullopt},
    };
    for (const Decimal& c : cases) EXPECT_EQ(exact_decimal(c.text), c.expected) << c.text;
}

TEST(RatioArithmetic, ReducesAndCombinesAtCompileTime) {
    // Each literal is an exact Ratio: 12 × 0.0254 = 0.3048, and times 5280 gives 1609.344. 1 / 3.6
    // = 10/36, which reduces to 5/18.
    static_assert(0.0254_exact * 0.0254_exact == Ratio{16129, 25000000});
    static_assert(5280 * (12 * 0.0254_exact) == 1609.344_exact);
    static_assert(1_exact / 3.6_exact == Ratio{5, 18});
    // 6/4 × 2/3 = 12/12, so equality holds only if the result is reduced to 1/1.
    EXPECT_EQ((Ratio{6, 4} * Ratio{2, 3}), (Ratio{1, 1}));
}

}  // namespace
}  // namespace vantile::quantities
