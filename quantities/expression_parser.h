#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "quantities/expression_arithmetic.h"

namespace vantile::quantities::expression {

// Reads a table expression (the grammar is in factor_expression.h) and hands its parts to
// `Semantics` in the order they are evaluated; the semantics computes them at once or records
// how to compute them. Semantics provides a type Value and
//   Value constant(Operand)               a number, or a power of a number
//   std::optional<Value> input()          the input value v; nothing where v is not allowed
//   Value combine(Operation, Value, Value)
//   Value negate(Value)
//   Value parenthesised(Value)
// Throws std::invalid_argument for a text that is not an expression.
template <class Semantics>
class Parser {
  public:
    using Value = typename Semantics::Value;

    Parser(std::string_view text, Semantics& semantics) : text_(text), semantics_(semantics) {}

    Value parse() {
        Value result = sum();
        if (peek() != '\0') fail("unexpected text");
        return result;
    }

  private:
    Value sum() {
        Value left = product();
        for (char op = peek(); op == '+' || op == '-'; op = peek()) {
            ++pos_;
            Value right = product();
            left = semantics_.combine(op == '+' ? Operation::add : Operation::subtract,
                                      std::move(left), std::move(right));
        }
        return left;
    }

    Value product() {
        Value left = unary();
        for (char op = peek(); op == '*' || op == '/'; op = peek()) {
            ++pos_;
            Value right = unary();
            left = semantics_.combine(op == '*' ? Operation::multiply : Operation::divide,
                                      std::move(left), std::move(right));
        }
        return left;
    }

    Value unary() {
        if (peek() == '-') {
            ++pos_;
            return semantics_.negate(unary());
        }
        return term();
    }

    Value term() {
        const char next = peek();
        if (next == '(') {
            ++pos_;
            Value inner = sum();
            if (peek() != ')') fail("missing ')'");
            ++pos_;
            return semantics_.parenthesised(std::move(inner));
        }
        if (next == 'v') {
            ++pos_;
            std::optional<Value> input = semantics_.input();
            if (!input) fail("no input value for v");
            return std::move(*input);
        }
        const Operand base = number();
        if (pos_ < text_.size() && text_[pos_] == '^') {
            ++pos_;
            const bool negative = pos_ < text_.size() && text_[pos_] == '-';
            if (negative) ++pos_;
            const Operand exponent = number();
            if (!exponent.whole_literal) fail("exponent must be a whole number");
            return semantics_.constant(power(base, negative ? -exponent.value : exponent.value));
        }
        return semantics_.constant(base);
    }

    Operand number() {
        peek();
        const std::size_t start = pos_;
        bool has_point = false;
        while (pos_ < text_.size() &&
               ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.')) {
            has_point = has_point || text_[pos_] == '.';
            ++pos_;
        }
        if (start == pos_) fail("number expected");
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
        if (error != std::errc{} || end != text_.data() + pos_) fail("malformed number");
        return {value, !has_point};
    }

    // The next character after blanks, or '\0' at the end.
    char peek() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    [[noreturn]] void fail(const char* what) const {
        throw std::invalid_argument(std::string(what) + " at position " + std::to_string(pos_) +
                                    " of \"" + std::string(text_) + "\"");
    }

    std::string_view text_;
    Semantics& semantics_;
    std::size_t pos_ = 0;
};

}  // namespace vantile::quantities::expression
