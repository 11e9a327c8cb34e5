/*
 * Turns a table expression into a postfix list of steps and runs that list on an input value. The
 * parser drives Compilation, which builds a Part for every constant, v, operation, negation and
 * parenthesis. Parts without v are folded into one number at once, so only the operations on v
 * stay as steps. evaluate runs the steps on a fixed stack of kStackSize values, which is why the
 * constructor rejects any list that would need more.
 */
#include "quantities/compiled_expression.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "quantities/expression_parser.h"

namespace vantile::quantities {
namespace {

using expression::Operand;
using expression::Operation;
using Step = CompiledExpression::Step;

// A part of the expression: a constant as long as it does not depend on v, otherwise the steps
// that compute it.
struct Part {
    Operand constant{0};
    std::vector<Step> steps;

    bool depends_on_input() const { return !steps.empty(); }

    std::vector<Step> into_steps() && {
        // A constant part becomes one constant step, so a later combine finds both of its operands
        // on the stack.
        if (!depends_on_input()) return {Step{Step::Kind::constant, {}, constant.value}};
        return std::move(steps);
    }
};

// Computes the constant parts at once and records the steps of the others.
struct Compilation {
    using Value = Part;

    Part constant(Operand number) const { return {number, {}}; }
    std::optional<Part> input() const { return Part{{0}, {Step{Step::Kind::input}}}; }

    Part combine(Operation operation, Part a, Part b) const {
        if (!a.depends_on_input() && !b.depends_on_input()) {
            return {expression::apply(operation, a.constant, b.constant), {}};
        }
        // The left steps come first, then the right steps, then the operation. For "(9 / 5) *
        // (273.15 + v)" this gives constant (9 / 5), constant 273.15, input, add, multiply.
        Part combined{{0}, std::move(a).into_steps()};
        for (const Step& step : std::move(b).into_steps()) combined.steps.push_back(step);
        combined.steps.push_back(Step{Step::Kind::combine, operation});
        return combined;
    }

    Part negate(Part a) const {
        if (!a.depends_on_input()) return {expression::negate(a.constant), {}};
        a.steps.push_back(Step{Step::Kind::negate});
        return a;
    }

    Part parenthesised(Part a) const {
        if (!a.depends_on_input()) return {expression::parenthesised(a.constant), {}};
        return a;
    }
};

// The most values the steps hold at once.
std::size_t stack_depth(const std::vector<Step>& steps) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (const Step& step : steps) {
        // Constants and v push, a combine pops two values and pushes one, and a negation leaves
        // the depth as it is; the example above peaks at 3.
        if (step.kind == Step::Kind::constant || step.kind == Step::Kind::input) ++depth;
        if (step.kind == Step::Kind::combine) --depth;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

}  // namespace

CompiledExpression::CompiledExpression(std::string_view expression) {
    Compilation compilation;
    steps_ = expression::Parser(expression, compilation).parse().into_steps();
    if (stack_depth(steps_) > kStackSize) {
        throw std::invalid_argument("too deeply nested for the evaluation stack: \"" +
                                    std::string(expression) + "\"");
    }
}

double CompiledExpression::evaluate(double v) const {
    std::array<double, kStackSize> stack{};
    std::size_t size = 0;
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::constant:
                stack[size++] = step.constant;
                break;
            case Step::Kind::input:
                stack[size++] = v;
                break;
            case Step::Kind::negate:
                stack[size - 1] = expression::negate({stack[size - 1]}).value;
                break;
            case Step::Kind::combine:
                // The right operand is the top value and the left one sits just below it, matching
                // the order in which combine wrote their steps.
                --size;
                stack[size - 1] =
                    expression::apply(step.operation, {stack[size - 1]}, {stack[size]}).value;
                break;
        }
    }
    return stack[0];
}

}  // namespace vantile::quantities
