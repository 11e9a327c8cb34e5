#pragma once

#include <optional>
#include <string_view>

namespace vantile::quantities {

// Evaluates the constant expressions of the conversion tables, e.g. "1 / 12",
// "0.00212 * 10^15", "(1 / 6.45159) * 100^2", "0.832578238 * 31.5 / 36", and the temperature
// formulas in the input value v, e.g. "(9 / 5) * (273.15 + v)".
//
// Grammar: sum     = product {("+" | "-") product}
//          product = unary {("*" | "/") unary}
//          unary   = "-" unary | term
//          term    = "(" sum ")" | "v" | number ["^" ["-"] digits]
// Operators of one level are evaluated left to right, a part in parentheses first.
// Precision: a quotient of two whole-number literals not above 32767 is a division of two
// 16-bit integers, computed in single precision and widened to double; a product of two
// whole-number literals is the exact whole product; every other operation, and a power
// (a whole exponent, correctly rounded), is computed in double precision.
//
// Throws std::invalid_argument for a text that is not such an expression, or that uses v when
// no input value is given.
double evaluate_expression(std::string_view expression, std::optional<double> v = std::nullopt);

}  // namespace vantile::quantities
