#include "runtime/decimal_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace vantile::runtime::detail {

namespace {

// More digits after the point than the longest exact expansion of a double (767 significant
// digits), so that std::to_chars has nothing left to round.
constexpr int kExactPrecision = 800;

void drop_trailing_zeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

}  // namespace

DecimalDigits exact_decimal(double magnitude) {
    if (magnitude == 0) {
        return {};
    }
    // "d.ddd...e+XX" / "d.ddd...e-XXX"
    std::array<char, kExactPrecision + 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, kExactPrecision);
    const char* const begin = buffer.data();
    const char* const exponent_mark = std::find(begin, static_cast<const char*>(result.ptr), 'e');
    DecimalDigits number;
    number.digits.push_back(*begin);
    number.digits.append(begin + 2, exponent_mark);
    drop_trailing_zeros(number.digits);

    const bool negative_exponent = exponent_mark[1] == '-';
    int exponent = 0;
    std::from_chars(exponent_mark + 2, result.ptr, exponent);
    number.exponent = negative_exponent ? -exponent : exponent;
    return number;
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

}  // namespace vantile::runtime::detail
