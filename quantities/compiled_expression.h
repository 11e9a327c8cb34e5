#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "quantities/expression_arithmetic.h"

namespace vantile::quantities {

// A table expression (see factor_expression.h) parsed once into steps that are run without
// parsing. Every part that does not depend on the input value v is computed while compiling,
// with the arithmetic evaluate_expression uses; the steps left do the operations on v in the
// order the text gives them, so the result is bit for bit what evaluate_expression gives.
class CompiledExpression {
  public:
    // Throws std::invalid_argument for a text that is not an expression, or that nests its
    // parts on v deeper than the evaluation stack.
    explicit CompiledExpression(std::string_view expression);

    // The value for the input value v; an expression without v gives its constant.
    double evaluate(double v) const;

    struct Step {
        enum class Kind : std::uint8_t { constant, input, negate, combine };

        Kind kind;
        expression::Operation operation = expression::Operation::add;  // of a combine step
        double constant = 0;                                           // of a constant step
    };

    static constexpr std::size_t kStackSize = 8;

  private:
    std::vector<Step> steps_;
};

}  // namespace vantile::quantities
