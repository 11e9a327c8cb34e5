/*
 * Writes a double as text in a sign column (blank or minus) followed by at most 15 significant
 * digits, rounded half away from zero. The notation is fixed when the rounded decimal exponent is
 * from -4 to 14, and otherwise a one-digit mantissa with E, a sign and at least two exponent
 * digits. NaN, the infinities and zero get set texts. general_number_text takes the exact leading
 * digits, rounds them to 15 and picks the notation from the rounded exponent. append_fixed or
 * append_scientific then lays out those digits behind the sign.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/runtime/formatting_reference/formatting_reference.h"
#include "tests/runtime/formatting_reference/reference_decimal_digits.h"

namespace vantile::formatting_reference {

namespace {

constexpr int kSignificantDigits = 15;
// Decimal exponents (of the value rounded to 15 digits) written in fixed notation.
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 14;
constexpr int kMinimumExponentDigits = 2;

void append_fixed(std::string& text, const detail::DecimalDigits& number) {
    const std::string& digits = number.digits;
    const int exponent = number.exponent;
    if (exponent >= 0) {
        // With digits "12345" and exponent 3, integer_count is 4, so the text is "1234" "." "5".
        // With digits "1" and exponent 2, the digits run out and zeros pad it to "100" with no
        // point.
        const auto integer_count = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integer_count) {
            text += digits;
            text.append(integer_count - digits.size(), '0');
            return;
        }
        text.append(digits, 0, integer_count);
        text += '.';
        text.append(digits, integer_count);
        return;
    }
    // No zero is written before the point. With exponent -4 and digits "1", -exponent-1 gives 3
    // zeros, so the text is ".0001".
    text += '.';
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
}

void append_scientific(std::string& text, const detail::DecimalDigits& number) {
    text += number.digits[0];
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    text += 'E';
    text += number.exponent < 0 ? '-' : '+';
    const std::string exponent_digits = std::to_string(std::abs(number.exponent));
    if (exponent_digits.size() < kMinimumExponentDigits) {
        text.append(kMinimumExponentDigits - exponent_digits.size(), '0');
    }
    text += exponent_digits;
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
    std::string text(1, value < 0 ? '-' : ' ');
    // Sixteen truncated digits are enough, because half-away rounding to 15 looks only at the
    // 16th. Rounding can raise the exponent (999999999999999.9 becomes 1E+15), and the notation
    // test below uses the raised one.
    const detail::DecimalDigits number = detail::round_significant(
        detail::leading_digits(std::fabs(value), kSignificantDigits + 1), kSignificantDigits);
    if (number.exponent >= kLowestFixedExponent && number.exponent <= kHighestFixedExponent) {
        append_fixed(text, number);
    } else {
        append_scientific(text, number);
    }
    return text;
}

}  // namespace vantile::formatting_reference
