#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "quantities/compiled_expression.h"
#include "quantities/factor_expression.h"
#include "quantities/quantity.h"
#include "tests/quantities/bit_exact.h"

// The conversions run on cells compiled once; they must give bit for bit what parsing the
// cell's text at each conversion gives.

namespace vantile::quantities {
namespace {

using testing_support::digits;
using testing_support::same_bits;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Ordinary values, the temperature scales' landmarks, the ends of the double range, signed
// zeros, infinities and NaNs with a payload, which only the same operations in the same order
// reproduce.
const double kInputs[] = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.1,
    1234.5678,
    -40.0,
    -273.15,
    491.67,
    3735928559.0,
    1e-300,
    -1e300,
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::max(),
    kInfinity,
    -kInfinity,
    std::bit_cast<double>(std::uint64_t{0x7ff8000000000123}),
    std::bit_cast<double>(std::uint64_t{0xfff0000000000001}),
};

// A cell's value as its text says, parsed at the time: a copy of the input, the factor times
// the input, or the formula at the input.
double parsed_cell(const ConversionTable& table, std::size_t from, std::size_t to, double value) {
    const std::string_view cell = table.cell(from, to);
    if (cell == kSameValue) return value;
    if (table.kind == ConversionTable::Kind::formulas) return evaluate_expression(cell, value);
    return evaluate_expression(cell) * value;
}

TEST(CompiledCells, EqualTheParsedCellsBitForBitOverEveryCellAndInput) {
    for (const Category& category : categories()) {
        if (category.table == nullptr) continue;
        const ConversionTable& table = *category.table;
        for (std::size_t from = 0; from < table.size; ++from) {
            for (std::size_t to = 0; to < table.size; ++to) {
                const std::string_view source = category.units[from].names[1];
                const std::string_view target = category.units[to].names[1];
                for (const double value : kInputs) {
                    EXPECT_TRUE(same_bits(parsed_cell(table, from, to, value),
                                          convert(category, source, target, value)))
                        << category.routine << ": " << digits(value) << " \"" << source
                        << "\" -> \"" << target << "\", cell \"" << table.cell(from, to) << '"';
                }
            }
        }
    }
}

// Shapes the tables do not use yet: v more than once, on either side of an operator, negated,
// inside parentheses, and constant parts whose precision depends on being whole literals.
TEST(CompiledExpressions, EqualTheParsedExpressionsBitForBit) {
    const std::string_view expressions[] = {
        "v",
        "-v",
        "- -v",
        "(v)",
        "v - 32",
        "32 - v",
        "v / 3",
        "3 / v",
        "v * 9 / 5",
        "9 / 5 * v",
        "(9 / 5) * v",
        "(12) / (5) * v",
        "v / (9 / 5)",
        "v * v - v / 3",
        "-(v - 1) * -(2 - v)",
        "((v - 32) * 5 / 9 + 273.15) * 9 / 5",
        "1.0197 * 10^-1 * v + 6080 / 5280",
        "2 - (3 - (4 - (5 - v)))",
        "1 / 12",
        "-(1 / 4)",
        "0.00212 * 10^15",
    };
    for (const std::string_view expression : expressions) {
        const CompiledExpression compiled(expression);
        for (const double v : kInputs) {
            EXPECT_TRUE(same_bits(evaluate_expression(expression, v), compiled.evaluate(v)))
                << '"' << expression << "\" at v = " << digits(v);
        }
    }
}

TEST(CompiledExpressions, RejectWhatTheEvaluatorRejects) {
    for (const std::string_view expression : {"", "=", "1 /", "(1 / 2", "1 2", "10^1.5", "x"}) {
        EXPECT_THROW(CompiledExpression{expression}, std::invalid_argument) << expression;
    }
}

// Each opening parenthesis before v keeps one more value waiting on the evaluation stack.
TEST(CompiledExpressions, RejectNestingDeeperThanTheStack) {
    const auto nested = [](std::size_t depth) {
        std::string text = "v";
        for (std::size_t level = 1; level < depth; ++level) text = "1 - (" + text + ")";
        return text;
    };
    const CompiledExpression deepest(nested(CompiledExpression::kStackSize));
    EXPECT_TRUE(same_bits(evaluate_expression(nested(CompiledExpression::kStackSize), 0.5),
                          deepest.evaluate(0.5)));
    EXPECT_THROW(CompiledExpression{nested(CompiledExpression::kStackSize + 1)},
                 std::invalid_argument);
}

// A copy of a catalogue category converts as the category does; a category with a table of its
// own is refused rather than converted with the catalogue's cells.
TEST(CompiledCells, BelongToTheCatalogueCategories) {
    const Category copy = category(CategoryId::length);
    EXPECT_TRUE(same_bits(12, convert(copy, "Foot", "Inch", 1)));

    const ConversionTable table_of_its_own = *copy.table;
    Category other = copy;
    other.table = &table_of_its_own;
    EXPECT_THROW(convert(other, "Foot", "Inch", 1), std::invalid_argument);
}

}  // namespace
}  // namespace vantile::quantities
