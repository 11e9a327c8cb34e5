#include "runtime/numeric_value.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace vantile::runtime {

namespace {

constexpr int kEnd = -1;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Significant decimal digits handed to the conversion. Correct rounding of a decimal text to a
// double never needs more than 768 digits; beyond them only "are the rest all zeros?" matters,
// which one extra non-zero digit records.
constexpr std::size_t kMaxSignificantDigits = 800;

// With the value written 0.ddd x 10^E: from E = 310 on it is at least 10^309, beyond the
// largest double; up to E = -324 it is below 10^-324, less than half the smallest subnormal.
constexpr std::int64_t kOverflowExponent = 310;
constexpr std::int64_t kUnderflowExponent = -324;

// Values of 2^1024 and more are beyond the largest double.
constexpr std::size_t kMaxBits = 1024;

bool is_skipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool is_decimal_digit(int c) {
    return c >= '0' && c <= '9';
}

// Walks the text, stepping over blanks, tabs and line feeds wherever they are.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The next character that is not skipped, or kEnd.
    int peek() {
        while (position_ < text_.size() && is_skipped(text_[position_])) {
            ++position_;
        }
        return position_ < text_.size() ? static_cast<unsigned char>(text_[position_]) : kEnd;
    }

    void advance() { ++position_; }

    std::size_t size() const { return text_.size(); }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Digit value in base 2^bits_per_digit (8 or 16), or -1.
int radix_digit(int c, int bits_per_digit) {
    if (c >= '0' && c <= '7') {
        return c - '0';
    }
    if (bits_per_digit == 3) {
        return -1;
    }
    if (c == '8' || c == '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Reads the digits after "&H" (4 bits per digit) or "&O" (3 bits per digit) as an unsigned
// whole number: "&HFFFF" is 65535, not the -1 of a 16-bit reading, since nothing here has a
// 16-bit width and the plain value is what a user pasting it means.
double read_radix(Reader& reader, int bits_per_digit) {
    std::string bits;  // the significant bits, most significant first
    bool too_large = false;
    for (int digit = radix_digit(reader.peek(), bits_per_digit); digit >= 0;
         digit = radix_digit(reader.peek(), bits_per_digit)) {
        reader.advance();
        if (too_large) {
            continue;
        }
        for (int bit = bits_per_digit - 1; bit >= 0; --bit) {
            const bool set = ((digit >> bit) & 1) != 0;
            if (set || !bits.empty()) {
                bits += set ? '1' : '0';
            }
        }
        too_large = bits.size() > kMaxBits;
    }
    if (too_large) {
        return kInfinity;
    }
    if (bits.empty()) {
        return 0.0;
    }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                           (bits[i + 3] - '0');
        hex += "0123456789abcdef"[nibble];
    }
    double value = 0.0;
    const auto result =
        std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
    return result.ec == std::errc() ? value : kInfinity;
}

// Reads an optional exponent ("E" or "D", either case, an optional sign, digits). A marker
// without digits is no exponent. The magnitude is capped at `cap`, which is beyond any exponent
// that can still give a finite non-zero value with the digits of this text.
std::int64_t read_exponent(Reader& reader, std::int64_t cap) {
    const int marker = reader.peek();
    if (marker != 'E' && marker != 'e' && marker != 'D' && marker != 'd') {
        return 0;
    }
    reader.advance();
    bool negative = false;
    if (reader.peek() == '+' || reader.peek() == '-') {
        negative = reader.peek() == '-';
        reader.advance();
    }
    std::int64_t exponent = 0;
    while (is_decimal_digit(reader.peek())) {
        if (exponent <= cap) {
            exponent = exponent * 10 + (reader.peek() - '0');
        }
        reader.advance();
    }
    return negative ? -exponent : exponent;
}

// Reads digits, an optional "." with digits and an optional exponent; returns the magnitude.
double read_decimal(Reader& reader) {
    // The value is 0.<significant> x 10^point_exponent (before the exponent part is applied).
    std::string significant;
    bool dropped_non_zero = false;
    std::int64_t point_exponent = 0;
    bool any_digit = false;

    const auto take = [&](char digit, bool before_point) {
        any_digit = true;
        if (significant.empty() && digit == '0') {
            if (!before_point) {
                --point_exponent;  // a zero between the point and the first significant digit
            }
            return;
        }
        if (before_point) {
            ++point_exponent;
        }
        if (significant.size() < kMaxSignificantDigits) {
            significant += digit;
        } else if (digit != '0') {
            dropped_non_zero = true;
        }
    };

    while (is_decimal_digit(reader.peek())) {
        take(static_cast<char>(reader.peek()), true);
        reader.advance();
    }
    if (reader.peek() == '.') {
        reader.advance();
        while (is_decimal_digit(reader.peek())) {
            take(static_cast<char>(reader.peek()), false);
            reader.advance();
        }
    }
    if (!any_digit) {
        return 0.0;
    }
    // The digits move the exponent by at most the length of the text, so an exponent capped
    // beyond that length plus the wider of the two limits still overflows or vanishes.
    const auto cap = static_cast<std::int64_t>(reader.size()) - kUnderflowExponent;
    const std::int64_t exponent = point_exponent + read_exponent(reader, cap);
    if (significant.empty()) {
        return 0.0;
    }
    if (exponent >= kOverflowExponent) {
        return kInfinity;
    }
    if (exponent <= kUnderflowExponent) {
        return 0.0;
    }
    std::string text = "0." + significant;
    if (dropped_non_zero) {
        text += '1';
    }
    text += 'e';
    text += std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        return exponent > 0 ? kInfinity : 0.0;
    }
    return value;
}

}  // namespace

double numeric_value(std::string_view text) {
    Reader reader(text);
    const int first = reader.peek();
    if (first == '&') {
        reader.advance();
        const int letter = reader.peek();
        if (letter == 'H' || letter == 'h') {
            reader.advance();
            return read_radix(reader, 4);
        }
        if (letter == 'O' || letter == 'o') {
            reader.advance();
            return read_radix(reader, 3);
        }
        return 0.0;
    }
    bool negative = false;
    if (first == '+' || first == '-') {
        negative = first == '-';
        reader.advance();
    }
    const double magnitude = read_decimal(reader);
    // A zero is always +0, also for "-0" and for negative values too small for a double.
    return negative && magnitude != 0 ? -magnitude : magnitude;
}

}  // namespace vantile::runtime
