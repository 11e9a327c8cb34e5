#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// Exact ratios of whole numbers for the units' physical definitions, written as the decimals the
// laws state (0.0254, 4.54609, 9.80665) and combined at compile time without rounding.
namespace vantile::quantities {

struct Ratio {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;  // always positive; the ratio is kept in lowest terms

    constexpr double approximate() const {
        return static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    friend constexpr bool operator==(const Ratio&, const Ratio&) = default;
};

namespace ratio_detail {

constexpr std::int64_t gcd(std::int64_t a, std::int64_t b) {
    if (a < 0) a = -a;
    while (b != 0) {
        const std::int64_t rest = a % b;
        a = b;
        b = rest < 0 ? -rest : rest;
    }
    return a == 0 ? 1 : a;
}

// A product that must fit: at compile time an overflow stops the build.
constexpr std::int64_t times(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::overflow_error("ratio overflows");
    return product;
}

constexpr Ratio reduced(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t common = gcd(numerator, denominator);
    return {numerator / common, denominator / common};
}

}  // namespace ratio_detail

constexpr Ratio operator*(Ratio a, Ratio b) {
    using namespace ratio_detail;
    // Cross-reduced first, so that only a product too large in lowest terms overflows.
    const std::int64_t ad = gcd(a.numerator, b.denominator);
    const std::int64_t bc = gcd(b.numerator, a.denominator);
    return reduced(times(a.numerator / ad, b.numerator / bc),
                   times(a.denominator / bc, b.denominator / ad));
}

constexpr Ratio operator/(Ratio a, Ratio b) {
    if (b.numerator == 0) throw std::domain_error("ratio divided by zero");
    return a * ratio_detail::reduced(b.denominator, b.numerator);
}

constexpr Ratio operator*(std::int64_t a, Ratio b) {
    return Ratio{a, 1} * b;
}

constexpr Ratio operator/(Ratio a, std::int64_t b) {
    return a / Ratio{b, 1};
}

// The exact value of a decimal such as "0.0254", "-3", "1e-15" or "4.2E3"; nothing for any other
// text or one whose value does not fit.
constexpr std::optional<Ratio> exact_decimal(std::string_view text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
    std::int64_t digits = 0;
    int exponent = 0;
    bool any_digit = false;
    bool after_point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !after_point) {
            after_point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (digits > (INT64_MAX - 9) / 10) return std::nullopt;
        digits = digits * 10 + (c - '0');
        any_digit = true;
        if (after_point) --exponent;
    }
    if (!any_digit) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negative_exponent = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        int stated = 0;
        const std::size_t first = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && stated < 100; ++at) {
            stated = stated * 10 + (text[at] - '0');
        }
        if (at == first) return std::nullopt;
        exponent += negative_exponent ? -stated : stated;
    }
    if (at != text.size()) return std::nullopt;
    std::int64_t power = 1;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) {
        if (__builtin_mul_overflow(power, 10, &power)) return std::nullopt;
    }
    if (exponent >= 0) {
        std::int64_t value = 0;
        if (__builtin_mul_overflow(digits, power, &value)) return std::nullopt;
        return Ratio{negative ? -value : value, 1};
    }
    return ratio_detail::reduced(negative ? -digits : digits, power);
}

// A decimal literal as an exact ratio: 0.0254_exact is 127/5000.
consteval Ratio operator""_exact(const char* literal) {
    const auto value = exact_decimal(literal);
    if (!value) throw std::invalid_argument("not an exact decimal");
    return *value;
}

}  // namespace vantile::quantities
