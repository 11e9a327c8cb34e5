#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Decimal digits of a double rounded half away from zero, shared by the general number text and
// pattern formatting so that both round the same way; not part of the public interface.
namespace vantile::runtime::detail {

// Room for the longest text std::to_chars writes here: 309 integer digits, the point and the
// 1074 decimals of the smallest subnormal.
inline constexpr std::size_t kDigitsCapacity = 1400;

// A non-negative decimal number d1.d2d3... x 10^exponent, held as its significant digits with
// no leading and no trailing zeros, in place. No digits at all means zero.
class DecimalDigits {
  public:
    std::string_view digits() const { return {buffer_.data() + first_, size_}; }
    int exponent() const { return exponent_; }
    bool is_zero() const { return size_ == 0; }

  private:
    friend class DigitsWriter;
    std::array<char, kDigitsCapacity> buffer_;
    std::size_t first_ = 0;
    std::size_t size_ = 0;
    int exponent_ = 0;
};

// A finite, non-negative double rounded to a whole multiple of 10^-decimals (decimals >= 0),
// halves away from zero, decided on its exact value: 0.125 gives 0.13 with two decimals, while
// 2.675 (stored as 2.67499999...) gives 2.67.
DecimalDigits rounded_to_decimals(double magnitude, int decimals);

// The same rounded to `count` significant digits (count >= 1). The exponent may be one higher
// than the value's (9.999 to three digits is 10.0).
DecimalDigits rounded_to_significant(double magnitude, int count);

}  // namespace vantile::runtime::detail
