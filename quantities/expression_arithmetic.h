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

// A power of a literal with a whole exponent, in double precision and correctly rounded. C
// libraries differ here: MinGW-w64's std::pow gives 10^-7 a few units in the last place away
// from the nearest double. A whole base whose power stays within 2^53 is therefore raised by
// exact multiplications and, for a negative exponent, one rounded division; anything else goes
// to std::pow.
inline Operand power(Operand base, double exponent) {
    constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53
    const double times = std::fabs(exponent);
    if (base.value == std::trunc(base.value) && times <= 64) {
        double product = 1;
        for (int i = 0; i < static_cast<int>(times); ++i) product *= base.value;
        if (std::fabs(product) <= kLargestExactInteger) {
            return {exponent < 0 ? 1 / product : product};
        }
    }
    return {std::pow(base.value, exponent)};
}

}  // namespace vantile::quantities::expression
