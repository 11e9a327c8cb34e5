/*
 * Does exact arithmetic on unbounded naturals and signed fractions, and rounds a fraction to the
 * nearest double. A Natural keeps 32-bit limbs, least significant first, with no high zero limb,
 * so zero has no limbs at all. A Fraction is a sign, a numerator and a denominator. Sums, products
 * and quotients cross-multiply without reducing, and nearest_double divides once, bit by bit, at
 * the precision a double needs.
 */
#include "quantities/exact_fraction.h"

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace vantile::quantities {
namespace {

constexpr int kLimbBits = 32;
constexpr int kMantissaBits = std::numeric_limits<double>::digits;  // 53
// This is 52 below the exponent of the lowest normal double: -1021 - 1 - 52 = -1074, the weight of
// the smallest subnormal's only bit.
constexpr int kLowestExponent = std::numeric_limits<double>::min_exponent - 1 - (kMantissaBits - 1);

std::uint64_t magnitude(std::int64_t value) {
    // Subtracting from zero in unsigned arithmetic gives the magnitude even of the lowest int64,
    // 2^63, which has no positive int64.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

Natural::Natural(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= kLimbBits;
    }
}

void Natural::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::size_t Natural::bit_length() const {
    if (limbs_.empty()) return 0;
    // Limbs {0, 5} give 32 + 3 = 35 bits.
    return (limbs_.size() - 1) * kLimbBits + std::bit_width(limbs_.back());
}

Natural operator*(const Natural& a, const Natural& b) {
    Natural product;
    if (a.is_zero() || b.is_zero()) return product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // This is at most (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, so the sum never
            // overflows.
            const std::uint64_t sum =
                std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> kLimbBits;
        }
        // No earlier row reaches this limb, so the last carry is stored rather than added.
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.trim();
    return product;
}

Natural operator+(const Natural& a, const Natural& b) {
    const Natural& longer = a.limbs_.size() >= b.limbs_.size() ? a : b;
    const Natural& shorter = a.limbs_.size() >= b.limbs_.size() ? b : a;
    Natural sum = longer;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.limbs_.size(); ++i) {
        const std::uint64_t digit = std::uint64_t{sum.limbs_[i]} +
                                    (i < shorter.limbs_.size() ? shorter.limbs_[i] : 0) + carry;
        sum.limbs_[i] = static_cast<std::uint32_t>(digit);
        carry = digit >> kLimbBits;
    }
    if (carry != 0) sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
    return sum;
}

// The result is correct only when a is not below b; operator+ and nearest_double compare before
// they subtract.
Natural operator-(const Natural& a, const Natural& b) {
    Natural difference = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
        std::int64_t digit =
            std::int64_t{difference.limbs_[i]} - (i < b.limbs_.size() ? b.limbs_[i] : 0) - borrow;
        borrow = digit < 0 ? 1 : 0;
        if (digit < 0) digit += std::int64_t{1} << kLimbBits;
        difference.limbs_[i] = static_cast<std::uint32_t>(digit);
    }
    difference.trim();
    return difference;
}

Natural operator<<(const Natural& a, std::size_t bits) {
    if (a.is_zero()) return a;
    Natural shifted;
    const std::size_t whole = bits / kLimbBits;
    const unsigned part = bits % kLimbBits;
    shifted.limbs_.assign(whole, 0);
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : a.limbs_) {
        shifted.limbs_.push_back(limb << part | carry);
        // Without the part == 0 case this would shift a 32-bit limb by 32, which C++ leaves
        // undefined.
        carry = part == 0 ? 0 : limb >> (kLimbBits - part);
    }
    if (carry != 0) shifted.limbs_.push_back(carry);
    return shifted;
}

int compare(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

// A zero numerator is never negative, so zero has a single sign.
Fraction::Fraction(bool negative, Natural numerator, Natural denominator)
    : negative_(negative && !numerator.is_zero()),
      numerator_(std::move(numerator)),
      denominator_(std::move(denominator)) {}

Fraction::Fraction(const Ratio& ratio)
    : Fraction(ratio.numerator < 0, Natural(magnitude(ratio.numerator)),
               Natural(magnitude(ratio.denominator))) {}

Fraction::Fraction(double value) {
    int exponent = 0;
    const double mantissa = std::frexp(std::abs(value), &exponent);
    // mantissa * 2^53 is a whole number below 2^53.
    const auto whole = static_cast<std::uint64_t>(std::ldexp(mantissa, kMantissaBits));
    // Now the value is whole * 2^exponent. For 3.0, frexp gives 0.75 and 2, so whole = 3 * 2^51
    // and exponent = -51.
    exponent -= kMantissaBits;
    // A negative zero becomes plain zero.
    negative_ = std::signbit(value) && value != 0;
    numerator_ = Natural(whole);
    if (exponent >= 0) {
        numerator_ = numerator_ << static_cast<std::size_t>(exponent);
    } else {
        denominator_ = Natural(1) << static_cast<std::size_t>(-exponent);
    }
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    Natural left = a.numerator_ * b.denominator_;
    Natural right = b.numerator_ * a.denominator_;
    Natural denominator = a.denominator_ * b.denominator_;
    if (a.negative_ == b.negative_) {
        return {a.negative_, left + right, std::move(denominator)};
    }
    if (compare(left, right) >= 0) return {a.negative_, left - right, std::move(denominator)};
    return {b.negative_, right - left, std::move(denominator)};
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    Fraction negated = b;
    negated.negative_ = !b.negative_ && !b.numerator_.is_zero();
    return a + negated;
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    return {a.negative_ != b.negative_, a.numerator_ * b.numerator_,
            a.denominator_ * b.denominator_};
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    return {a.negative_ != b.negative_, a.numerator_ * b.denominator_,
            a.denominator_ * b.numerator_};
}

double Fraction::nearest_double() const {
    if (numerator_.is_zero()) return negative_ ? -0.0 : 0.0;
    // Scaled by 2^shift, the quotient has 54 or 55 bits: the 53 of a double, a rounding bit and
    // perhaps one more; the remainder tells whether anything lies below them.
    const auto shift =
        static_cast<long>(kMantissaBits + 1) -
        (static_cast<long>(numerator_.bit_length()) - static_cast<long>(denominator_.bit_length()));
    // For 1/3 the bit lengths are 1 and 2, so shift = 55 and the quotient is floor(2^55 / 3), a
    // 54-bit number.
    Natural remainder = shift > 0 ? numerator_ << static_cast<std::size_t>(shift) : numerator_;
    const Natural divisor =
        shift < 0 ? denominator_ << static_cast<std::size_t>(-shift) : denominator_;
    std::uint64_t quotient = 0;
    // Long division from bit 55 down: the quotient is below 2^55, and each bit is set when the
    // shifted divisor still fits in the remainder.
    for (int bit = kMantissaBits + 2; bit >= 0; --bit) {
        const Natural part = divisor << static_cast<std::size_t>(bit);
        if (compare(remainder, part) >= 0) {
            remainder = remainder - part;
            quotient |= std::uint64_t{1} << bit;
        }
    }
    const bool inexact = !remainder.is_zero();
    // The value is quotient * 2^-shift; its leading bit weighs 2^top.
    const long top = static_cast<long>(std::bit_width(quotient)) - 1 - shift;
    // This is the weight of the double's last mantissa bit, never below 2^-1074. For 1/3, top is
    // -2 and last_kept is -54, so dropped is 1.
    const long last_kept = std::max(top - (kMantissaBits - 1), static_cast<long>(kLowestExponent));
    const long dropped = last_kept + shift;  // bits of the quotient below the double's last bit
    double magnitude_value = 0;
    // dropped is at least 1, because the quotient has 54 or 55 bits, so half exists. With 64 or
    // more dropped bits, the value is too small for any double and gives zero.
    if (dropped < 64) {
        const std::uint64_t kept = quotient >> dropped;
        const std::uint64_t below = quotient & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        // Ties go to even. A remainder left over means the true value lies above the halfway
        // point, so it rounds up.
        const bool round_up = below > half || (below == half && (inexact || (kept & 1) != 0));
        magnitude_value =
            std::ldexp(static_cast<double>(kept + (round_up ? 1 : 0)), static_cast<int>(last_kept));
    }
    return negative_ ? -magnitude_value : magnitude_value;
}

}  // namespace vantile::quantities
