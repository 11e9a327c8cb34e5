/*
 * Evaluates a table expression in a single pass: the parser reads the text and hands each part to
 * Evaluation, which computes it at once through the shared arithmetic of expression_arithmetic.h,
 * so the precision rule matches that of compiled steps.
 */
#include "quantities/factor_expression.h"

#include "quantities/expression_arithmetic.h"
#include "quantities/expression_parser.h"

namespace vantile::quantities {
namespace {

using expression::Operand;
using expression::Operation;

// Computes every part as soon as it is read.
struct Evaluation {
    using Value = Operand;

    // The input value; when empty, input() gives nothing and the parser throws on any v.
    std::optional<double> v;

    Operand constant(Operand number) const { return number; }
    std::optional<Operand> input() const {
        if (!v) return std::nullopt;
        return Operand{*v};
    }
    Operand combine(Operation operation, Operand a, Operand b) const {
        return expression::apply(operation, a, b);
    }
    Operand negate(Operand a) const { return expression::negate(a); }
    Operand parenthesised(Operand a) const { return expression::parenthesised(a); }
};

}  // namespace

double evaluate_expression(std::string_view text, std::optional<double> v) {
    Evaluation evaluation{v};
    // Only the double is returned; the whole-literal flag of the result is dropped.
    return expression::Parser(text, evaluation).parse().value;
}

}  // namespace vantile::quantities
