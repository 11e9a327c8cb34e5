/*
 * Turns doubles into number text in two ways. One reshapes the runtime's general number text. The
 * other rounds to a chosen count of significant digits with std::to_chars and lays the digits out
 * in fixed or exponent notation, switching at kLowestFixedExponent and kHighestFixedExponent.
 */
#include "cli/result_text.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "runtime/general_number_text.h"

namespace vantile::cli {
namespace {

// The decimal exponents written in fixed notation, as the general number text does.
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 14;

}  // namespace

void append_plain_number_text(std::string& text, double value) {
    const std::string general = runtime::general_number_text(value);
    // A leading blank, where the general text has one, is dropped, and a sign is copied ahead of
    // the "0" added before a bare point, so "-.25" becomes "-0.25".
    std::size_t from = general.front() == ' ' ? 1 : 0;
    if (general[from] == '-') {
        text += '-';
        ++from;
    }
    if (general[from] == '.') text += '0';
    const std::size_t e = general.find('E', from);
    if (e == std::string::npos) {
        text.append(general, from);
        return;
    }
    // Only the exponent letter changes: " 1E+22" keeps its sign and exponent digits and becomes
    // "1e+22".
    text.append(general, from, e - from);
    text += 'e';
    text.append(general, e + 1);
}

std::string plain_number_text(double value) {
    std::string text;
    append_plain_number_text(text, value);
    return text;
}

std::string significant_text(double value, int digits) {
    if (value == 0) return "0";
    // d.ddd...e±XX, rounded once by std::to_chars.
    char scientific[64];
    const auto end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                   std::chars_format::scientific, digits - 1)
                         .ptr;
    const std::string_view text(scientific, static_cast<std::size_t>(end - scientific));
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string mantissa;
    for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') mantissa += c;
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string result = negative ? "-" : "";
    if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) {
        result += mantissa.front();
        if (mantissa.size() > 1) result += '.' + mantissa.substr(1);
        result += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        // The exponent is padded to two digits, so 2.5e-7 to 1 digit gives "2e-07".
        if (magnitude < 10) result += '0';
        result += std::to_string(magnitude);
    } else if (exponent < 0) {
        // For digits "123" and exponent -3, two zeros follow the point: "0.00123".
        result += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        // With exponent 1 the whole part takes two digits: "1" is padded to "10", while "123"
        // would become "12.3".
        if (mantissa.size() <= whole) {
            result += mantissa + std::string(whole - mantissa.size(), '0');
        } else {
            result += mantissa.substr(0, whole) + '.' + mantissa.substr(whole);
        }
    }
    return result;
}

}  // namespace vantile::cli
