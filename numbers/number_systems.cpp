#include "numbers/number_systems.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vantile::numbers {

namespace {

constexpr std::size_t kLongestBinaryFromDecimal = 32;
constexpr std::size_t kLongestBinaryFromHexadecimal = 33;
constexpr int kStoredMantissaBits = 52;
constexpr int kExponentBias = 1023;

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

// The bases are powers of two, so a digit is a run of the bits of the value's whole part: the
// double is its 53-bit mantissa times a power of two, and each digit is read from the mantissa
// shifted into place, with no arithmetic on doubles.
std::optional<std::string> write_in_base(double a, int base) {
    if (!(a >= 1)) return std::string();
    if (!std::isfinite(a)) return std::nullopt;
    // a >= 1 is a normal double: (2^52 + stored mantissa) * 2^(stored exponent - 1023 - 52).
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << kStoredMantissaBits) - 1)) |
                                   (std::uint64_t{1} << kStoredMantissaBits);
    const int binary_exponent = static_cast<int>(bits >> kStoredMantissaBits) - kExponentBias;
    const int exponent = binary_exponent - kStoredMantissaBits;

    const int digit_bits = std::countr_zero(static_cast<unsigned>(base));
    // b^n <= a < b^(n + 1).
    const int n = binary_exponent / digit_bits;
    if (n >= static_cast<int>(kMostDigits)) return std::nullopt;

    static constexpr char kDigitCharacters[] = "0123456789ABCDEF";
    const std::uint64_t digit_mask = static_cast<std::uint64_t>(base) - 1;
    std::string text(static_cast<std::size_t>(n) + 1, '0');
    for (int i = 0; i <= n; ++i) {
        // Where the digit's lowest bit falls in the mantissa; below it the whole part has zeros.
        const int offset = i * digit_bits - exponent;
        std::uint64_t digit = 0;
        if (offset >= 0) {
            if (offset <= kStoredMantissaBits) digit = (mantissa >> offset) & digit_mask;
        } else if (-offset < digit_bits) {
            digit = (mantissa << -offset) & digit_mask;
        }
        text[static_cast<std::size_t>(n - i)] = kDigitCharacters[digit];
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
