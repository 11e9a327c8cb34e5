#pragma once

#include <cmath>

// The arithmetic of the table expressions, with their precision rule. Both ways of computing an
// expression use it: evaluating it while reading the text, and running its compiled steps.
namespace vantile::quantities::expression {

inline constexpr double kLargestSixteenBitInteger = 32767;

struct Operand {
    double value;
    bool whole_literal = false;  // written as digits only: no point, sign, exponent or operator
};

enum class Operation { add, subtract, multiply, divide };

// A quotient of two whole-number literals not above 32767 is a division of two 16-bit
// integers: single precision, widened to double. The exact whole product of two whole numbers,
// rounded once, is what a double multiplication gives, so one multiplication serves every
// product. Everything else is a double operation.
inline Operand apply(Operation operation, Operand a, Operand b) {
    switch (operation) {
        case Operation::add:
            return {a.value + b.value};
        case Operation::subtract:
            return {a.value - b.value};
        case Operation::multiply:
            return {a.value * b.value};
        case Operation::divide:
            break;
    }
    const bool sixteen_bit = a.whole_literal && b.whole_literal &&
                             a.value <= kLargestSixteenBitInteger &&
                             b.value <= kLargestSixteenBitInteger;
    if (sixteen_bit) {
        return {static_cast<double>(static_cast<float>(a.value) / static_cast<float>(b.value))};
    }
    return {a.value / b.value};
}

inline Operand negate(Operand a) {
    return {-a.value};
}

// A part in parentheses is no longer a literal.
inline Operand parenthesised(Operand a) {
    return {a.value};
}

// A power of a literal with a whole exponent, computed by std::pow in double precision.
inline Operand power(Operand base, double exponent) {
    return {std::pow(base.value, exponent)};
}

}  // namespace vantile::quantities::expression
