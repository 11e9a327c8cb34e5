#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "tests/runtime/formatting_reference/formatting_reference.h"
#include "tests/runtime/formatting_reference/reference_decimal_digits.h"

namespace vantile::formatting_reference {

namespace {

constexpr std::size_t kMaxSections = 3;
constexpr std::size_t kGroupSize = 3;

// One section of a pattern: literal text, the number part, literal text. The number part is
// integer placeholders ("#", "0", ","), optionally "." with fraction placeholders ("#", "0"),
// optionally an exponent part "E+" or "E-" (either case) with exponent placeholders.
struct Section {
    std::string_view prefix;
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
    std::string_view suffix;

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
        ++i;
    }
    section.prefix = text.substr(0, i);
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

// The pattern's sections, at most three: sections[0] to sections[count - 1].
struct Sections {
    std::array<std::string_view, kMaxSections> sections;
    std::size_t count = 0;
};

Sections split_sections(std::string_view pattern) {
    Sections split;
    while (split.count < kMaxSections) {
        const std::size_t end = pattern.find(';');
        split.sections[split.count++] = pattern.substr(0, end);
        if (end == std::string_view::npos) {
            break;
        }
        pattern.remove_prefix(end + 1);
    }
    return split;
}

// The digit of `number` at the place 10^place, '0' where it has none.
char digit_at(const detail::DecimalDigits& number, int place) {
    const long long index = static_cast<long long>(number.exponent) - place;
    const bool inside = index >= 0 && index < static_cast<long long>(number.digits.size());
    return inside ? number.digits[static_cast<std::size_t>(index)] : '0';
}

// Appends `digits` with zeros in front up to `width` characters.
void append_padded(std::string& text, std::string_view digits, int width) {
    const auto wanted = static_cast<std::size_t>(width);
    if (digits.size() < wanted) {
        text.append(wanted - digits.size(), '0');
    }
    text += digits;
}

// Appends a finite magnitude (>= 0) formatted with the number part of a section.
void append_number(std::string& text, double magnitude, const Section& section,
                   const Separators& separators) {
    detail::DecimalDigits number;
    int exponent = 0;
    if (section.scientific) {
        // The mantissa gets as many integer digits as the pattern has placeholders there.
        const int integer_digits =
            section.integer_placeholders > 0 ? section.integer_placeholders : 1;
        const int significant = integer_digits + section.fraction_placeholders;
        number = detail::leading_digits(magnitude, significant + 1);
        if (!number.digits.empty()) {
            number = detail::round_significant(std::move(number), significant);
            exponent = number.exponent - (integer_digits - 1);
            number.exponent = integer_digits - 1;
        }
    } else {
        const int place = -section.fraction_placeholders;
        number = detail::round_half_away(detail::digits_to_place(magnitude, place - 1), place);
    }

    // The integer digits down to 10^0, at least as many as the pattern's "0"s there, grouped
    // by thousands from the right when the pattern groups.
    const int integer_count =
        !number.digits.empty() && number.exponent >= 0 ? number.exponent + 1 : 0;
    const int integer_width = std::max(integer_count, section.integer_zeros);
    for (int place = integer_width - 1; place >= 0; --place) {
        if (section.grouping && place != integer_width - 1 && (place + 1) % kGroupSize == 0) {
            text += separators.thousands;
        }
        text += digit_at(number, place);
    }
    if (section.decimal_point) {
        text += separators.decimal;
    }
    // The decimals, without trailing zeros beyond the last "0" of the pattern.
    int fraction_count = section.fraction_placeholders;
    while (fraction_count > section.fraction_zeros && digit_at(number, -fraction_count) == '0') {
        --fraction_count;
    }
    for (int place = -1; place >= -fraction_count; --place) {
        text += digit_at(number, place);
    }
    if (section.scientific) {
        text += section.exponent_letter;
        if (exponent < 0) {
            text += '-';
        } else if (section.exponent_plus) {
            text += '+';
        }
        append_padded(text, std::to_string(std::abs(exponent)), section.exponent_zeros);
    }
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
    const auto [sections, count] = split_sections(pattern);
    // The section is chosen by the value as given, before rounding, and -0 counts as zero.
    std::string_view chosen = sections[0];
    bool write_minus = value < 0;
    if (value == 0 && count > 2 && !sections[2].empty()) {
        chosen = sections[2];
    } else if (value < 0 && count > 1 && !sections[1].empty()) {
        chosen = sections[1];
        write_minus = false;
    }
    if (chosen.empty()) {
        return plain_text(value, separators);
    }
    const Section section = parse_section(chosen);
    std::string text;
    if (write_minus) {
        text += '-';
    }
    text += section.prefix;
    if (section.has_number()) {
        append_number(text, std::fabs(value), section, separators);
    }
    text += section.suffix;
    return text;
}

}  // namespace vantile::formatting_reference
