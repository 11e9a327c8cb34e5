#include "runtime/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

// The digits come from std::to_chars, which rounds correctly but halves to even. The two rules
// differ only on a value exactly halfway between its two roundings; for such a value (rare,
// and told apart by its binary form alone) the digits are taken exactly and rounded here.
// A value whose rounded digits fit 64 bits within 22 decimals, as the displays mostly show, is
// rounded here in whole-number arithmetic instead, exactly, and written as a whole number.
namespace vantile::runtime::detail {

namespace {

// The longest exact expansion of a double has 767 significant digits and, for the smallest
// subnormal, 1074 decimals: asked for more, std::to_chars only adds zeros.
constexpr int kLongestExpansion = 767;
constexpr int kMostDecimals = 1074;
constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1023;
// 5^23 is above 2^53, so no mantissa is a multiple of it or of a higher power of five.
constexpr int kHighestFivePower = 22;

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

// 5^0 to 5^22.
constexpr auto kFivePowers = [] {
    std::array<std::uint64_t, kHighestFivePower + 1> powers{};
    std::uint64_t power = 1;
    for (auto& each : powers) {
        each = power;
        power *= 5;
    }
    return powers;
}();

// Whether m * 2^e lies exactly halfway between two multiples of 10^place: 2 * m * 2^e / 10^place
// is then an odd whole number. Below the point (place <= 0) that is m * 5^-place * 2^(e + 1 -
// place), odd exactly when e = place - 1; above it, m / 5^place * 2^(e + 1 - place), which also
// needs 5^place to divide m.
bool is_halfway(Binary binary, int place) {
    if (binary.exponent != place - 1) return false;
    if (place <= 0) return true;
    if (place > kHighestFivePower) return false;
    return binary.mantissa % kFivePowers[static_cast<std::size_t>(place)] == 0;
}

// The value m * 2^e rounded to a whole number of 10^-decimals, halves away from zero, when that
// number fits 64 bits. The value times 10^d is m * 5^d * 2^(e + d): m * 5^d is a whole number
// below 2^(53 + 52), so the rounding is a shift of it in 128-bit arithmetic, with the bits
// shifted out deciding. Nothing for more than 22 decimals or a larger result.
std::optional<std::uint64_t> scaled_and_rounded(Binary binary, int decimals) {
    using Wide = unsigned __int128;
    constexpr int kWordBits = 64;
    // m * 5^d is below 2^105: with more bits shifted out it is below half the unit, and rounds
    // to 0.
    constexpr int kLongestShift = 105;
    if (decimals < 0 || decimals > kHighestFivePower) return std::nullopt;
    const Wide scaled = Wide{binary.mantissa} * kFivePowers[static_cast<std::size_t>(decimals)];
    const int shift = binary.exponent + decimals;
    if (shift >= 0) {
        if (shift >= kWordBits || (scaled >> (kWordBits - shift)) != 0) return std::nullopt;
        return static_cast<std::uint64_t>(scaled << shift);
    }
    const int dropped = -shift;
    if (dropped > kLongestShift) return 0;
    const Wide half = Wide{1} << (dropped - 1);
    const Wide rounded = (scaled >> dropped) + ((scaled & ((half << 1) - 1)) >= half ? 1 : 0);
    if ((rounded >> kWordBits) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(rounded);
}

// A value rounded as a whole number of 10^-decimals.
struct ScaledWhole {
    std::uint64_t whole;
    int decimals;
};

// The value m * 2^e rounded to `count` significant digits as a whole number of 10^-decimals, when
// scaled_and_rounded can give it. The first digit sits at 10^E with E no lower than
// (b * 78913) >> 18 (floor(b * log10 2)) for the value's binary exponent b, and the search goes
// up from there: rounded at the place of an exponent too low, the value has more than `count`
// digits; so has a value whose rounding carries into a new first digit (10^count), which rounded
// one place higher gives the same number, 10^(count - 1) one place higher.
std::optional<ScaledWhole> significant_as_whole(Binary binary, int count) {
    constexpr int kMostWholeDigits = 19;  // 10^19 < 2^64
    if (count > kMostWholeDigits) return std::nullopt;
    std::uint64_t limit = 1;  // 10^count
    for (int i = 0; i < count; ++i) limit *= 10;
    const int binary_exponent =
        binary.exponent + static_cast<int>(std::bit_width(binary.mantissa)) - 1;
    for (int exponent = (binary_exponent * 78913) >> 18;; ++exponent) {
        const int decimals = count - 1 - exponent;
        const auto whole = scaled_and_rounded(binary, decimals);
        if (!whole) return std::nullopt;
        if (*whole < limit) return ScaledWhole{*whole, decimals};
    }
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

}  // namespace

// Fills a DecimalDigits from a text std::to_chars wrote at the start of its buffer, moving the
// digits together in place.
class DigitsWriter {
  public:
    explicit DigitsWriter(DecimalDigits& number) : number_(number) {}

    // "III" or "III.FFF".
    void take_fixed(double magnitude, int decimals) {
        char* const text = number_.buffer_.data();
        char* const end = std::to_chars(text, text + kDigitsCapacity, magnitude,
                                        std::chars_format::fixed, decimals)
                              .ptr;
        const auto length = static_cast<std::size_t>(end - text);
        // The point, when there are decimals, stands right before them.
        const std::size_t integer_length =
            decimals > 0 ? length - static_cast<std::size_t>(decimals) - 1 : length;
        number_.first_ = 0;
        number_.size_ = length;
        if (integer_length != length) {
            std::memmove(text + 1, text, integer_length);  // over the point
            number_.first_ = 1;
            number_.size_ = length - 1;
        }
        number_.exponent_ = static_cast<int>(integer_length) - 1;
        trim();
    }

    // "d" or "d.ddd", then "e+XX" or "e-XXX".
    void take_scientific(double magnitude, int precision) {
        char* const text = number_.buffer_.data();
        char* const end = std::to_chars(text, text + kDigitsCapacity, magnitude,
                                        std::chars_format::scientific, precision)
                              .ptr;
        const char* const mark = std::find(text, end, 'e');
        int exponent = 0;
        std::from_chars(mark + 2, end, exponent);
        number_.exponent_ = mark[1] == '-' ? -exponent : exponent;
        const auto mantissa_length = static_cast<std::size_t>(mark - text);
        number_.first_ = 0;
        number_.size_ = 1;
        if (mantissa_length > 1) {
            text[1] = text[0];  // over the point
            number_.first_ = 1;
            number_.size_ = mantissa_length - 1;
        }
        trim();
    }

    // A whole number of 10^-decimals.
    void take_whole(std::uint64_t whole, int decimals) {
        char* const text = number_.buffer_.data();
        const char* const end = std::to_chars(text, text + kDigitsCapacity, whole).ptr;
        number_.first_ = 0;
        number_.size_ = static_cast<std::size_t>(end - text);
        number_.exponent_ = static_cast<int>(number_.size_) - 1 - decimals;
        trim();
    }

    // Every digit of the exact value, so that there is nothing for std::to_chars to round.
    void take_exact(double magnitude, Binary binary) {
        take_scientific(magnitude, exact_precision(binary));
    }

    // Rounds the exact digits to a whole multiple of 10^place, halves away from zero: the first
    // digit dropped decides, as the digits after it cannot make it a half or less.
    void round_at(int place) {
        const long long keep = static_cast<long long>(number_.exponent_) - place + 1;
        if (keep >= static_cast<long long>(number_.size_)) return;
        if (keep < 0) {
            number_.size_ = 0;
            return;
        }
        char* const digits = number_.buffer_.data() + number_.first_;
        const bool round_up = digits[static_cast<std::size_t>(keep)] >= '5';
        number_.size_ = static_cast<std::size_t>(keep);
        if (round_up) {
            while (number_.size_ > 0 && digits[number_.size_ - 1] == '9') --number_.size_;
            if (number_.size_ == 0) {
                // All kept digits were nines (or none was kept): the carry makes a new first digit.
                digits[0] = '1';
                number_.size_ = 1;
                ++number_.exponent_;
            } else {
                ++digits[number_.size_ - 1];
            }
        }
        trim();
    }

  private:
    void trim() {
        const char* const buffer = number_.buffer_.data();
        while (number_.size_ > 0 && buffer[number_.first_] == '0') {
            ++number_.first_;
            --number_.size_;
            --number_.exponent_;
        }
        while (number_.size_ > 0 && buffer[number_.first_ + number_.size_ - 1] == '0') {
            --number_.size_;
        }
        if (number_.size_ == 0) number_.exponent_ = 0;
    }

    DecimalDigits& number_;
};

DecimalDigits rounded_to_decimals(double magnitude, int decimals) {
    DecimalDigits number;
    if (magnitude == 0) return number;
    DigitsWriter writer(number);
    const Binary binary = binary_of(magnitude);
    if (const auto whole = scaled_and_rounded(binary, decimals)) {
        writer.take_whole(*whole, decimals);
    } else if (is_halfway(binary, -decimals)) {
        writer.take_exact(magnitude, binary);
        writer.round_at(-decimals);
    } else {
        writer.take_fixed(magnitude, std::min(decimals, kMostDecimals));
    }
    return number;
}

DecimalDigits rounded_to_significant(double magnitude, int count) {
    DecimalDigits number;
    if (magnitude == 0) return number;
    DigitsWriter writer(number);
    const Binary binary = binary_of(magnitude);
    if (const auto rounded = significant_as_whole(binary, count)) {
        writer.take_whole(rounded->whole, rounded->decimals);
        return number;
    }
    writer.take_scientific(magnitude, std::min(count, kLongestExpansion) - 1);
    // The value's own exponent is the rounded one, or one less where the rounding carried.
    const int place = number.exponent() - count + 1;
    if (is_halfway(binary, place) || is_halfway(binary, place - 1)) {
        writer.take_exact(magnitude, binary);
        writer.round_at(number.exponent() - count + 1);
    }
    return number;
}

}  // namespace vantile::runtime::detail
