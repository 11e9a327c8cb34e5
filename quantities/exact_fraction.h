#pragma once

#include <cstdint>
#include <vector>

#include "quantities/exact_ratio.h"

// Fractions of unbounded whole numbers: a double and the ratios of the physical definitions
// combine without rounding, and the result is rounded once, to the nearest double.
namespace vantile::quantities {

// A whole number of any size, in 32-bit limbs, least significant first, without leading zeros.
class Natural {
  public:
    Natural() = default;
    explicit Natural(std::uint64_t value);

    bool is_zero() const { return limbs_.empty(); }
    std::size_t bit_length() const;

    friend Natural operator*(const Natural& a, const Natural& b);
    friend Natural operator+(const Natural& a, const Natural& b);
    // a - b for a >= b.
    friend Natural operator-(const Natural& a, const Natural& b);
    friend Natural operator<<(const Natural& a, std::size_t bits);
    friend int compare(const Natural& a, const Natural& b);

  private:
    void trim();
    std::vector<std::uint32_t> limbs_;
};

class Fraction {
  public:
    Fraction() = default;
    explicit Fraction(const Ratio& ratio);
    // The exact value of a finite double.
    explicit Fraction(double value);

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    // a / b for a nonzero b.
    friend Fraction operator/(const Fraction& a, const Fraction& b);

    // The double nearest the fraction, ties to even; an infinity beyond the largest double.
    double nearest_double() const;

  private:
    Fraction(bool negative, Natural numerator, Natural denominator);

    bool negative_ = false;
    Natural numerator_;
    Natural denominator_{1};
};

}  // namespace vantile::quantities
