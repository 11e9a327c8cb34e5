#include "quantities/factor_expression.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vantile::quantities {
namespace {

constexpr double kLargestSixteenBitInteger = 32767;

struct Operand {
    double value;
    bool whole_literal;  // written as digits only: no point, sign, exponent or operator
};

class Parser {
  public:
    Parser(std::string_view text, std::optional<double> v) : text_(text), v_(v) {}

    double parse() {
        const Operand result = sum();
        if (peek() != '\0') fail("unexpected text");
        return result.value;
    }

  private:
    Operand sum() {
        Operand left = product();
        for (char op = peek(); op == '+' || op == '-'; op = peek()) {
            ++pos_;
            const Operand right = product();
            left = {op == '+' ? left.value + right.value : left.value - right.value, false};
        }
        return left;
    }

    Operand product() {
        Operand left = unary();
        for (char op = peek(); op == '*' || op == '/'; op = peek()) {
            ++pos_;
            const Operand right = unary();
            left = op == '*' ? multiply(left, right) : divide(left, right);
        }
        return left;
    }

    // The exact whole product of two whole numbers, rounded once, is what a double
    // multiplication gives; so one multiplication serves every product.
    static Operand multiply(Operand a, Operand b) { return {a.value * b.value, false}; }

    static Operand divide(Operand a, Operand b) {
        const bool sixteen_bit = a.whole_literal && b.whole_literal &&
                                 a.value <= kLargestSixteenBitInteger &&
                                 b.value <= kLargestSixteenBitInteger;
        if (sixteen_bit) {
            const float quotient = static_cast<float>(a.value) / static_cast<float>(b.value);
            return {static_cast<double>(quotient), false};
        }
        return {a.value / b.value, false};
    }

    Operand unary() {
        if (peek() == '-') {
            ++pos_;
            return {-unary().value, false};
        }
        return term();
    }

    Operand term() {
        const char next = peek();
        if (next == '(') {
            ++pos_;
            const Operand inner = sum();
            if (peek() != ')') fail("missing ')'");
            ++pos_;
            return {inner.value, false};
        }
        if (next == 'v') {
            ++pos_;
            if (!v_) fail("no input value for v");
            return {*v_, false};
        }
        const Operand base = number();
        if (pos_ < text_.size() && text_[pos_] == '^') {
            ++pos_;
            const bool negative = pos_ < text_.size() && text_[pos_] == '-';
            if (negative) ++pos_;
            const Operand exponent = number();
            if (!exponent.whole_literal) fail("exponent must be a whole number");
            return {std::pow(base.value, negative ? -exponent.value : exponent.value), false};
        }
        return base;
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
    std::optional<double> v_;
    std::size_t pos_ = 0;
};

}  // namespace

double evaluate_expression(std::string_view expression, std::optional<double> v) {
    return Parser(expression, v).parse();
}

}  // namespace vantile::quantities
