#include "numbers/number_systems.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace vantile::numbers {

namespace {

constexpr std::size_t kLongestBinaryFromDecimal = 32;
constexpr std::size_t kLongestBinaryFromHexadecimal = 33;

int base_of(NumberSystem system) {
    return system == NumberSystem::hexadecimal ? 16 : 2;
}

NumberConversion outcome(NumberConversion::Outcome kind, double value) {
    return {kind, std::string(), value};
}

}  // namespace

double read_in_base(std::string_view text, int base) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    text.remove_prefix(first);
    double value = 0;
    double weight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it, weight *= base) {
        const char c = *it;
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        // A zero digit adds nothing, even where the weight has grown past the double range.
        if (digit != 0) value += digit * weight;
    }
    return value;
}

// The bases are powers of two, so every power of the base and its reciprocal are exact: the
// number of digits comes from the value's binary exponent, and each power from the one before,
// where std::pow and a division at each digit cost many times more and give the same.
std::optional<std::string> write_in_base(double a, int base) {
    if (!(a >= 1)) return std::string();
    if (!std::isfinite(a)) return std::nullopt;
    const double b = base;
    const int bits = std::countr_zero(static_cast<unsigned>(base));
    // b^n <= a < b^(n + 1).
    const long n = std::ilogb(a) / bits;
    if (n >= static_cast<long>(kMostDigits)) return std::nullopt;

    static constexpr char kDigitCharacters[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(static_cast<std::size_t>(n) + 1);
    double power = std::ldexp(1.0, static_cast<int>(n) * bits);  // b^i
    double reciprocal = std::ldexp(1.0, -static_cast<int>(n) * bits);
    for (long i = n; i >= 0; --i) {
        const auto digit = static_cast<int>(std::min(std::floor(a * reciprocal), b - 1));
        a -= digit * power;
        text += kDigitCharacters[digit];
        power /= b;
        reciprocal *= b;
    }
    return text;
}

NumberConversion convert_number(double decimal, std::string_view digits, NumberSystem from,
                                NumberSystem to) {
    using Outcome = NumberConversion::Outcome;
    if (from == to) {
        if (from == NumberSystem::decimal) return outcome(Outcome::value, decimal);
        return {Outcome::digits, std::string(digits), 0};
    }
    const double v = from == NumberSystem::decimal ? decimal : read_in_base(digits, base_of(from));
    // A decimal value is too large for hexadecimal before its fraction is dropped.
    if (to != NumberSystem::binary && v > kLargestValue) return outcome(Outcome::too_large, v);
    if (v <= 0) return outcome(Outcome::no_number, v);
    if (to == NumberSystem::decimal) return outcome(Outcome::value, v);

    auto text = write_in_base(v, base_of(to));
    const std::size_t longest = to == NumberSystem::hexadecimal     ? kMostDigits
                                : from == NumberSystem::hexadecimal ? kLongestBinaryFromHexadecimal
                                                                    : kLongestBinaryFromDecimal;
    if (!text || text->size() > longest) return outcome(Outcome::too_large, v);
    return {Outcome::digits, std::move(*text), v};
}

}  // namespace vantile::numbers
