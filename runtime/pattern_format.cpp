#include "runtime/pattern_format.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "runtime/decimal_digits.h"
#include "runtime/general_number_text.h"

namespace vantile::runtime {

namespace {

constexpr std::size_t kMaxSections = 3;
constexpr std::size_t kGroupSize = 3;

// One section of a pattern: literal text, the number part, literal text. The number part is
// integer placeholders ("#", "0", ","), optionally "." with fraction placeholders ("#", "0"),
// optionally an exponent part "E+" or "E-" (either case) with exponent placeholders.
struct Section {
    std::string prefix;
    int integer_placeholders = 0;
    int integer_zeros = 0;  // minimum integer digits
    bool grouping = false;
    bool decimal_point = false;
    int fraction_placeholders = 0;  // maximum decimals
    int fraction_zeros = 0;         // minimum decimals: up to the last "0"
    bool scientific = false;
    char exponent_letter = 'E';
    bool exponent_plus = false;  // "E+" writes "+" for exponents from 0 up
    int exponent_zeros = 0;      // minimum exponent digits
    std::string suffix;

    bool has_number() const {
        return integer_placeholders > 0 || decimal_point || fraction_placeholders > 0;
    }
};

bool is_digit_placeholder(char c) {
    return c == '#' || c == '0';
}

Section parse_section(std::string_view text) {
    Section section;
    std::size_t i = 0;
    const auto at = [&](std::size_t index) { return index < text.size() ? text[index] : '\0'; };

    while (i < text.size() && !is_digit_placeholder(text[i]) && text[i] != '.') {
        section.prefix += text[i++];
    }
    for (; is_digit_placeholder(at(i)) || at(i) == ','; ++i) {
        if (at(i) == ',') {
            section.grouping = true;
            continue;
        }
        ++section.integer_placeholders;
        if (at(i) == '0') {
            ++section.integer_zeros;
        }
    }
    if (at(i) == '.') {
        section.decimal_point = true;
        for (++i; is_digit_placeholder(at(i)); ++i) {
            ++section.fraction_placeholders;
            if (at(i) == '0') {
                section.fraction_zeros = section.fraction_placeholders;
            }
        }
    }
    if ((at(i) == 'E' || at(i) == 'e') && (at(i + 1) == '+' || at(i + 1) == '-') &&
        is_digit_placeholder(at(i + 2))) {
        section.scientific = true;
        section.exponent_letter = at(i);
        section.exponent_plus = at(i + 1) == '+';
        for (i += 2; is_digit_placeholder(at(i)); ++i) {
            if (at(i) == '0') {
                ++section.exponent_zeros;
            }
        }
    }
    if (i < text.size()) {
        section.suffix = text.substr(i);
    }
    return section;
}

std::vector<std::string_view> split_sections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    while (sections.size() < kMaxSections) {
        const std::size_t end = pattern.find(';');
        sections.push_back(pattern.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        pattern.remove_prefix(end + 1);
    }
    return sections;
}

// The digits of `number` for the places 10^from down to 10^to (from >= to), zeros where it
// has none.
std::string digits_at(const detail::DecimalDigits& number, int from, int to) {
    std::string text;
    for (int place = from; place >= to; --place) {
        const long long index = static_cast<long long>(number.exponent) - place;
        const bool inside = index >= 0 && index < static_cast<long long>(number.digits.size());
        text += inside ? number.digits[static_cast<std::size_t>(index)] : '0';
    }
    return text;
}

std::string grouped(const std::string& integer, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % kGroupSize == 0) {
            text += separator;
        }
        text += integer[i];
    }
    return text;
}

// `digits` with zeros in front up to `width` characters.
std::string padded(std::string digits, int width) {
    const auto wanted = static_cast<std::size_t>(width);
    if (digits.size() < wanted) {
        digits.insert(0, wanted - digits.size(), '0');
    }
    return digits;
}

// Formats a finite magnitude (>= 0) with the number part of a section.
std::string format_number(double magnitude, const Section& section, const Separators& separators) {
    detail::DecimalDigits number = detail::exact_decimal(magnitude);
    int exponent = 0;
    if (section.scientific) {
        // The mantissa gets as many integer digits as the pattern has placeholders there.
        const int integer_digits =
            section.integer_placeholders > 0 ? section.integer_placeholders : 1;
        if (!number.digits.empty()) {
            number = detail::round_significant(std::move(number),
                                               integer_digits + section.fraction_placeholders);
            exponent = number.exponent - (integer_digits - 1);
            number.exponent = integer_digits - 1;
        }
    } else {
        number = detail::round_half_away(std::move(number), -section.fraction_placeholders);
    }

    std::string integer;
    if (!number.digits.empty() && number.exponent >= 0) {
        integer = digits_at(number, number.exponent, 0);
    }
    integer = padded(std::move(integer), section.integer_zeros);
    std::string fraction;
    if (section.fraction_placeholders > 0) {
        fraction = digits_at(number, -1, -section.fraction_placeholders);
        while (fraction.size() > static_cast<std::size_t>(section.fraction_zeros) &&
               fraction.back() == '0') {
            fraction.pop_back();
        }
    }

    std::string text = section.grouping ? grouped(integer, separators.thousands) : integer;
    if (section.decimal_point) {
        text += separators.decimal;
    }
    text += fraction;
    if (section.scientific) {
        text += section.exponent_letter;
        if (exponent < 0) {
            text += '-';
        } else if (section.exponent_plus) {
            text += '+';
        }
        text += padded(std::to_string(std::abs(exponent)), section.exponent_zeros);
    }
    return text;
}

// The general number text without its leading blank and with the locale's decimal separator.
std::string plain_text(double value, const Separators& separators) {
    std::string text = general_number_text(value);
    if (text.front() == ' ') {
        text.erase(0, 1);
    }
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, separators.decimal);
    }
    return text;
}

}  // namespace

std::string format_pattern(double value, std::string_view pattern, const Separators& separators) {
    if (!std::isfinite(value)) {
        return plain_text(value, separators);
    }
    const std::vector<std::string_view> sections = split_sections(pattern);
    // The section is chosen by the value as given, before rounding, and -0 counts as zero.
    std::string_view chosen = sections[0];
    bool write_minus = value < 0;
    if (value == 0 && sections.size() > 2 && !sections[2].empty()) {
        chosen = sections[2];
    } else if (value < 0 && sections.size() > 1 && !sections[1].empty()) {
        chosen = sections[1];
        write_minus = false;
    }
    if (chosen.empty()) {
        return plain_text(value, separators);
    }
    const Section section = parse_section(chosen);
    std::string text = write_minus ? "-" : "";
    text += section.prefix;
    if (section.has_number()) {
        text += format_number(std::fabs(value), section, separators);
    }
    text += section.suffix;
    return text;
}

}  // namespace vantile::runtime
