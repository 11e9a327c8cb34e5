/*
 * Checks parse_quantity, which reads typed quantity text into a sign and a list of amounts, each
 * with a decimal part, an optional fraction and a unit name. Accepted texts are compared, part by
 * part and in order, with a table row through parts_of. Refused texts must name the kind of
 * problem and the byte where it lies, and must leave no parts. An optional second argument gives
 * the decimal separator of the locale.
 */
#include "quantities/quantity_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vantile::quantities {
namespace {

// A part as the table below writes it: decimal, fraction and unit.
struct Part {
    std::string_view decimal;
    // An amount with no fraction is written as numerator 0 over denominator 1. So "3-3/8 in" is
    // decimal "3" with 3 over 8, and "1/2 in" has an empty decimal.
    std::int64_t numerator;
    std::int64_t denominator;
    std::string_view unit;
    // The defaulted equality lets EXPECT_EQ compare whole vectors of parts and print the row that
    // differs.
    bool operator==(const Part&) const = default;
};

struct Read {
    std::string_view text;
    bool negative;
    std::vector<Part> parts;
};

// Copies each parsed part, in order, into the table's Part form so that a parse result can be
// compared with an expected row.
std::vector<Part> parts_of(const QuantityText& quantity) {
    std::vector<Part> parts;
    for (const QuantityPart& p : quantity.parts) {
        parts.push_back({p.decimal, p.numerator, p.denominator, p.unit});
    }
    return parts;
}

TEST(QuantityText, ReadsSumsFractionsSpacesQuotesAndSigns) {
    const Read cases[] = {
        {"5ft11in", false, {{"5", 0, 1, "ft"}, {"11", 0, 1, "in"}}},
        {"5 ft 11 in", false, {{"5", 0, 1, "ft"}, {"11", 0, 1, "in"}}},
        {"5' 11\"", false, {{"5", 0, 1, "'"}, {"11", 0, 1, "\""}}},
        {"5′11″", false, {{"5", 0, 1, "′"}, {"11", 0, 1, "″"}}},
        {"6 lb 4 oz", false, {{"6", 0, 1, "lb"}, {"4", 0, 1, "oz"}}},
        {"1 m 20 cm", false, {{"1", 0, 1, "m"}, {"20", 0, 1, "cm"}}},
        {"1/2 in", false, {{"", 1, 2, "in"}}},
        {"3-3/8 in", false, {{"3", 3, 8, "in"}}},
        {"3 3/8in", false, {{"3", 3, 8, "in"}}},
        {"-1.5e3 m", true, {{"1.5e3", 0, 1, "m"}}},
        {"+.5 km", false, {{".5", 0, 1, "km"}}},
        {"-5ft 11 1/2in", true, {{"5", 0, 1, "ft"}, {"11", 1, 2, "in"}}},
        // The longest name that fits: "m2" is a unit, not "m" and a 2.
        {"3 m2", false, {{"3", 0, 1, "m2"}}},
        // A unit name with spaces.
        {"2 geographic mile", false, {{"2", 0, 1, "geographic mile"}}},
        // "e" begins an exponent only when digits follow.
        {"2e1 ft", false, {{"2e1", 0, 1, "ft"}}},
    };
    for (const Read& c : cases) {
        // No separator is passed, so the default decimal separator applies; the minus sign is
        // reported through negative and never appears in a part's decimal.
        const QuantityText read = parse_quantity(c.text);
        EXPECT_EQ(read.problem, QuantityProblem::none) << c.text;
        EXPECT_EQ(read.negative, c.negative) << c.text;
        EXPECT_EQ(parts_of(read), c.parts) << c.text;
    }
}

TEST(QuantityText, ReadsTheLocalesDecimalSeparator) {
    // With "," as the separator, "1,5" is one decimal. The same text with the default separator is
    // refused, so a comma is taken as a decimal point only when it is asked for.
    const QuantityText read = parse_quantity("1,5 m", ",");
    ASSERT_EQ(read.problem, QuantityProblem::none);
    EXPECT_EQ(parts_of(read), (std::vector<Part>{{"1,5", 0, 1, "m"}}));
    EXPECT_NE(parse_quantity("1,5 m").problem, QuantityProblem::none);
}

struct Refused {
    std::string_view text;
    QuantityProblem problem;
    std::size_t at;  // the byte the problem is at
};

TEST(QuantityText, SaysWhatIsWrongAndWhere) {
    // The byte is where reading stopped. "5ft11" fails at 5, the end, where a unit should follow.
    // "- 5 ft" fails at 1, the blank after the sign. The last text repeats "1m" 17 times: the 17th
    // amount starts at byte 32 and is refused, so at most 16 amounts are read.
    const Refused cases[] = {
        {"", QuantityProblem::number_expected, 0},
        {"5", QuantityProblem::unit_name_expected, 1},
        {"5ft11", QuantityProblem::unit_name_expected, 5},
        {"5 xyz", QuantityProblem::unit_name_expected, 2},
        {"5 ft x", QuantityProblem::number_expected, 5},
        {" 5 ft", QuantityProblem::number_expected, 0},
        {"- 5 ft", QuantityProblem::number_expected, 1},
        {"5 ft -3 in", QuantityProblem::number_expected, 5},
        {"1/0 in", QuantityProblem::zero_denominator, 0},
        {"3-3/ in", QuantityProblem::denominator_missing, 0},
        {"1234567890123456789/2 in", QuantityProblem::fraction_too_long, 0},
        {"1.5/2 in", QuantityProblem::unit_name_expected, 3},
        {"ft", QuantityProblem::number_expected, 0},
        {"1m1m1m1m1m1m1m1m1m1m1m1m1m1m1m1m1m", QuantityProblem::too_many_amounts, 32},
    };
    for (const Refused& c : cases) {
        const QuantityText read = parse_quantity(c.text);
        EXPECT_EQ(read.problem, c.problem) << c.text;
        EXPECT_EQ(read.problem_at, c.at) << c.text;
        // A refusal late in the text still discards the amounts read before it.
        EXPECT_TRUE(read.parts.empty()) << c.text;
    }
}

}  // namespace
}  // namespace vantile::quantities
