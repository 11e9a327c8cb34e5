#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "quantities/factor_expression.h"
#include "tests/quantities/bit_exact.h"

namespace vantile::quantities {
namespace {

using testing_support::same_bits;

// A quotient evaluated the way two 16-bit integers divide: in single precision, then widened.
double single(float a, float b) {
    return static_cast<double>(a / b);
}

struct Evaluation {
    std::string_view expression;
    std::optional<double> v;
    double expected;
};

void PrintTo(const Evaluation& evaluation, std::ostream* out) {
    *out << '"' << evaluation.expression << '"';
    if (evaluation.v) *out << " at v = " << *evaluation.v;
}

class EvaluatorTest : public ::testing::TestWithParam<Evaluation> {};

TEST_P(EvaluatorTest, GivesTheExactDouble) {
    const auto& [expression, v, expected] = GetParam();
    SCOPED_TRACE(expression);
    EXPECT_TRUE(same_bits(expected, evaluate_expression(expression, v)));
}

INSTANTIATE_TEST_SUITE_P(
    Constants, EvaluatorTest,
    ::testing::Values(
        // plain numbers, written with as many digits as needed
        Evaluation{"12", {}, 12.0}, Evaluation{"0.00000212", {}, 0.00000212},
        Evaluation{"0.0047660310000000004", {}, 0.0047660310000000004},
        // two whole numbers not above 32767: single precision, widened
        Evaluation{"1 / 12", {}, single(1, 12)}, Evaluation{"660 / 5000", {}, single(660, 5000)},
        Evaluation{"6080 / 5280", {}, single(6080, 5280)},
        Evaluation{"32767 / 10", {}, single(32767, 10)},
        Evaluation{"10 / 32767", {}, single(10, 32767)},
        // a whole number above 32767 or a decimal operand: double precision
        Evaluation{"32768 / 10", {}, 32768.0 / 10}, Evaluation{"10 / 32769", {}, 10.0 / 32769},
        Evaluation{"1 / 95040", {}, 1.0 / 95040}, Evaluation{"16.5 / 3", {}, 16.5 / 3},
        Evaluation{"1 / 0.212", {}, 1 / 0.212}, Evaluation{"10.0 / 3", {}, 10.0 / 3},
        // a product of two whole numbers is exact; a decimal factor makes it a double product
        Evaluation{"112 * 16", {}, 1792.0}, Evaluation{"0.832761382 * 4", {}, 0.832761382 * 4},
        // powers of ten come from the power function, also with a negative exponent
        Evaluation{"10^-7", {}, std::pow(10.0, -7)}, Evaluation{"10^5", {}, std::pow(10.0, 5)},
        Evaluation{"0.00212 * 10^15", {}, 0.00212 * std::pow(10.0, 15)},
        Evaluation{"1.0197 * 10^-1", {}, 1.0197 * std::pow(10.0, -1)},
        Evaluation{"6.45159 / 100^3", {}, 6.45159 / std::pow(100.0, 3)},
        // parentheses first, then left to right
        Evaluation{"(1 / 6.45159) * 100^2", {}, (1 / 6.45159) * std::pow(100.0, 2)},
        Evaluation{"5760 / (12 * 27.3438)", {}, 5760 / (12 * 27.3438)},
        Evaluation{"0.832578238 * 31.5 / 36", {}, 0.832578238 * 31.5 / 36},
        Evaluation{
            "0.514772826 / 2.99792458 * 10^-8", {}, 0.514772826 / 2.99792458 * std::pow(10.0, -8)},
        Evaluation{"0.277777778 / (2.99792458 * 10^8)",
                   {},
                   0.277777778 / (2.99792458 * std::pow(10.0, 8))},
        Evaluation{"6080 / 5280 * 0.447039445", {}, single(6080, 5280) * 0.447039445},
        Evaluation{"10 - 4 - 3", {}, 3.0}, Evaluation{"1 + 2 * 3", {}, 7.0},
        // unary minus and blanks
        Evaluation{"-273.15", {}, -273.15}, Evaluation{"-(1 / 4)", {}, -0.25},
        Evaluation{"- -2", {}, 2.0}, Evaluation{"  1/12  ", {}, single(1, 12)}));

INSTANTIATE_TEST_SUITE_P(
    Formulas, EvaluatorTest,
    ::testing::Values(Evaluation{"v", 0.1, 0.1}, Evaluation{"(v - 32) * 5 / 9", 212.0, 100.0},
                      // (v - 32) * 5 is divided by 9 in double precision
                      Evaluation{"(v - 32) * 5 / 9", 100.0, (100.0 - 32) * 5 / 9},
                      // a ratio in parentheses is a single-precision quotient
                      Evaluation{"(9 / 5) * (273.15 + v)", 0.0, single(9, 5) * 273.15},
                      Evaluation{"32 + (-273.15 + v) * 9 / 5", 300.0,
                                 32 + (-273.15 + 300.0) * 9 / 5},
                      Evaluation{"(4 / 5) * ((5 / 9) * v - 273.15)", 600.0,
                                 single(4, 5) * (single(5, 9) * 600.0 - 273.15)},
                      Evaluation{"-273.15 + v", -1.5, -274.65}));

TEST(EvaluatorFormulas, PassNonFiniteInputValuesThrough) {
    EXPECT_TRUE(std::isnan(evaluate_expression("273.15 + v", std::nan(""))));
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(evaluate_expression("(4 / 5) * v", -infinity), -infinity);
}

TEST(EvaluatorErrors, RejectMalformedExpressions) {
    for (const std::string_view expression :
         {"", "   ", "=", "1 /", "/ 2", "1 * * 2", "(1 / 2", "1 / 2)", "1 2", "1.2.3", "1..2",
          "abc", "x", "10^", "10^1.5", "10^x", "1e5", "12,5", "1 ÷ 12"}) {
        SCOPED_TRACE(expression);
        EXPECT_THROW(evaluate_expression(expression), std::invalid_argument);
    }
}

TEST(EvaluatorErrors, RejectTheInputValueInAConstant) {
    EXPECT_THROW(evaluate_expression("v"), std::invalid_argument);
    EXPECT_THROW(evaluate_expression("(9 / 5) * (273.15 + v)"), std::invalid_argument);
}

}  // namespace
}  // namespace vantile::quantities
