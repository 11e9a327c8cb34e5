#include "tests/runtime/formatting_reference/reference_decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace vantile::formatting_reference::detail {

namespace {

// The longest exact expansion of a double has 767 significant digits.
constexpr int kLongestExpansion = 767;
constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1023;

void drop_trailing_zeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

// Where the digits end: below the place 10^last_place, or after `count` significant digits.
struct Limit {
    int last_place;
    int count;
};

// The finite, positive double as m * 2^e with m odd.
struct Binary {
    std::uint64_t mantissa;
    int exponent;
};

// A normal double is (2^52 + stored mantissa) * 2^(stored exponent - 1023 - 52); a subnormal
// (stored exponent 0) is its stored mantissa * 2^(1 - 1023 - 52).
Binary binary_of(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int stored_exponent = static_cast<int>(bits >> kMantissaBits);
    Binary binary{bits & ((std::uint64_t{1} << kMantissaBits) - 1),
                  1 - kExponentBias - kMantissaBits};
    if (stored_exponent != 0) {
        binary.mantissa |= std::uint64_t{1} << kMantissaBits;
        binary.exponent = stored_exponent - kExponentBias - kMantissaBits;
    }
    const int trailing_zeros = std::countr_zero(binary.mantissa);
    binary.mantissa >>= trailing_zeros;
    binary.exponent += trailing_zeros;
    return binary;
}

// How many digits after the first reach the last non-zero digit of the exact decimal
// expansion, or up to two more. For e < 0, m * 2^e is m * 5^-e / 10^-e: the odd whole number
// m * 5^-e does not end in 0, so the last non-zero digit sits -e places after the point; for
// e >= 0 the value is whole. The first digit sits at 10^E, E <= floor(b * log10(2)) for the
// value below 2^b; (b * 78913) >> 18 is that floor or one less, so one more is an upper bound.
int exact_precision(Binary binary) {
    const int bits_above = binary.exponent + static_cast<int>(std::bit_width(binary.mantissa));
    const int first_digit_place = ((bits_above * 78913) >> 18) + 1;
    return std::max(1, first_digit_place + std::max(0, -binary.exponent));
}

// Every digit of the exact decimal expansion, from std::to_chars asked for at least as many
// digits as there are, so that it has nothing to round.
DecimalDigits exact_decimal(double magnitude, Binary binary) {
    // "d.ddd...e+XX" / "d.ddd...e-XXX": every exact digit, then at most a few zeros.
    std::array<char, kLongestExpansion + 16> buffer;
    const char* const begin = buffer.data();
    const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                          std::chars_format::scientific, exact_precision(binary))
                                .ptr;
    const char* exponent_mark = end;
    while (*--exponent_mark != 'e') {
    }
    const char* const fraction = begin + 2;
    const char* last = exponent_mark;
    while (last > fraction && last[-1] == '0') {
        --last;
    }
    DecimalDigits number;
    number.digits.reserve(static_cast<std::size_t>(1 + (last - fraction)));
    number.digits.push_back(*begin);
    number.digits.append(fraction, last);

    const bool negative_exponent = exponent_mark[1] == '-';
    int exponent = 0;
    std::from_chars(exponent_mark + 2, end, exponent);
    number.exponent = negative_exponent ? -exponent : exponent;
    return number;
}

// The digits cut at the limit, without trailing zeros.
DecimalDigits truncated(DecimalDigits number, Limit limit) {
    const long long by_place = static_cast<long long>(number.exponent) - limit.last_place + 1;
    const long long kept = std::min<long long>(by_place, limit.count);
    if (number.digits.empty() || kept <= 0) {
        return {};
    }
    if (kept < static_cast<long long>(number.digits.size())) {
        number.digits.resize(static_cast<std::size_t>(kept));
    }
    drop_trailing_zeros(number.digits);
    return number;
}

// The digits of a value whose whole part fits 64 bits and whose fraction has at most 124 bits
// (every value from about 4e-22 up to 2^64, so every value the displays show in fixed
// notation): the whole part by std::to_chars, then one fraction digit per step (the fraction
// times 10; the bits above the point are the digit), up to the limit or the fraction's end.
// Nothing for a value outside that range.
std::optional<DecimalDigits> fast_digits(Binary binary, Limit limit) {
    using Wide = unsigned __int128;
    constexpr int kWholeBits = 64;
    constexpr int kFractionBits = 124;  // a fraction below 2^124 times 10 stays below 2^128
    const int fraction_bits = std::max(0, -binary.exponent);
    if (fraction_bits > kFractionBits) {
        return std::nullopt;
    }
    if (binary.exponent >= 0 &&
        static_cast<int>(std::bit_width(binary.mantissa)) + binary.exponent > kWholeBits) {
        return std::nullopt;
    }
    std::uint64_t whole = 0;
    Wide fraction = 0;
    if (binary.exponent >= 0) {
        whole = binary.mantissa << binary.exponent;
    } else {
        whole = fraction_bits >= kWholeBits ? 0 : binary.mantissa >> fraction_bits;
        fraction = binary.mantissa & ((Wide{1} << fraction_bits) - 1);
    }

    DecimalDigits number;
    if (whole != 0) {
        char text[24];
        const char* const end = std::to_chars(text, text + sizeof text, whole).ptr;
        number.digits.assign(text, static_cast<std::size_t>(end - text));
        number.exponent = static_cast<int>(number.digits.size()) - 1;
    }
    const Wide mask = (Wide{1} << fraction_bits) - 1;
    int count = static_cast<int>(number.digits.size());
    for (int place = -1; fraction != 0 && place >= limit.last_place && count < limit.count;
         --place) {
        fraction *= 10;
        const auto digit = static_cast<char>('0' + static_cast<int>(fraction >> fraction_bits));
        fraction &= mask;
        if (count == 0 && digit == '0') {
            continue;  // a zero before the first significant digit
        }
        if (count == 0) {
            number.exponent = place;
        }
        number.digits += digit;
        ++count;
    }
    return truncated(std::move(number), limit);
}

DecimalDigits digits_until(double magnitude, Limit limit) {
    if (magnitude == 0) {
        return {};
    }
    const Binary binary = binary_of(magnitude);
    if (auto digits = fast_digits(binary, limit)) {
        return std::move(*digits);
    }
    return truncated(exact_decimal(magnitude, binary), limit);
}

}  // namespace

DecimalDigits digits_to_place(double magnitude, int last_place) {
    return digits_until(magnitude, {last_place, std::numeric_limits<int>::max()});
}

DecimalDigits leading_digits(double magnitude, int count) {
    return digits_until(magnitude, {std::numeric_limits<int>::min(), count});
}

DecimalDigits round_half_away(DecimalDigits number, int place) {
    const std::string& digits = number.digits;
    // Digits whose place value is at least 10^place.
    const long long keep = static_cast<long long>(number.exponent) - place + 1;
    if (digits.empty() || keep >= static_cast<long long>(digits.size())) {
        return number;
    }
    if (keep < 0) {
        return {};
    }
    const bool round_up = digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (round_up) {
        while (!number.digits.empty() && number.digits.back() == '9') {
            number.digits.pop_back();
        }
        if (number.digits.empty()) {
            // All kept digits were nines (or none was kept): the carry reaches a new leading
            // digit.
            number.digits.assign(1, '1');
            ++number.exponent;
        } else {
            ++number.digits.back();
        }
    }
    drop_trailing_zeros(number.digits);
    if (number.digits.empty()) {
        return {};
    }
    return number;
}

DecimalDigits round_significant(DecimalDigits number, int count) {
    const int place = number.exponent - count + 1;
    return round_half_away(std::move(number), place);
}

}  // namespace vantile::formatting_reference::detail
