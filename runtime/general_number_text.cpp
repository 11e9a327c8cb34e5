/*
 * Formats a double as general number text. NaN, infinities and zero are answered first; any other
 * value has its magnitude rounded to 15 significant digits by rounded_to_significant. A blank or
 * minus is written, and the rounded exponent picks fixed or scientific notation. The two append
 * helpers only add digits after that sign and rely on the rounded digits being non-empty.
 */
#include "runtime/general_number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/decimal_digits.h"

namespace vantile::runtime {

namespace {

constexpr int kSignificantDigits = 15;
// Decimal exponents (of the value rounded to 15 digits) written in fixed notation.
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 14;
constexpr int kMinimumExponentDigits = 2;

void append_fixed(std::string& text, const detail::DecimalDigits& number) {
    const std::string_view digits = number.digits();
    const int exponent = number.exponent();
    if (exponent >= 0) {
        const auto integer_count = static_cast<std::size_t>(exponent) + 1;
        // When the digits end at or before the units place they are padded with zeros: digits "15"
        // with exponent 2 give integer_count 3 and "150".
        if (digits.size() <= integer_count) {
            text += digits;
            text.append(integer_count - digits.size(), '0');
            return;
        }
        text += digits.substr(0, integer_count);
        text += '.';
        text += digits.substr(integer_count);
        return;
    }
    text += '.';
    // The exponent -3 with digits "25" writes two zeros after the point, ".0025".
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
}

void append_scientific(std::string& text, const detail::DecimalDigits& number) {
    const std::string_view digits = number.digits();
    // There is at least one digit here, since zero returns before rounding.
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += 'E';
    text += number.exponent() < 0 ? '-' : '+';
    char exponent_digits[8];
    const char* const end = std::to_chars(exponent_digits, exponent_digits + sizeof exponent_digits,
                                          std::abs(number.exponent()))
                                .ptr;
    const auto written = static_cast<std::size_t>(end - exponent_digits);
    // Pads to two exponent digits: an exponent of 5 writes "05", while 324 keeps all three digits.
    if (written < kMinimumExponentDigits) text.append(kMinimumExponentDigits - written, '0');
    text.append(exponent_digits, written);
}

}  // namespace

std::string general_number_text(double value) {
    if (std::isnan(value)) {
        return " NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? " Inf" : "-Inf";
    }
    if (value == 0) {
        return " 0";  // negative zero included: it is not below 0
    }
    const detail::DecimalDigits number =
        detail::rounded_to_significant(std::fabs(value), kSignificantDigits);
    std::string text(1, value < 0 ? '-' : ' ');
    if (number.exponent() >= kLowestFixedExponent && number.exponent() <= kHighestFixedExponent) {
        append_fixed(text, number);
    } else {
        append_scientific(text, number);
    }
    return text;
}

}  // namespace vantile::runtime
