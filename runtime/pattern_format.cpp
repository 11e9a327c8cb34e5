#include "runtime/pattern_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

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

// A pattern with its sections split and parsed; the section texts and the parts of each
// section are views of `text`.
struct ParsedPattern {
    std::string text;
    std::array<std::string_view, kMaxSections> texts;
    std::array<Section, kMaxSections> sections;
    std::size_t count = 0;  // none until parsed
};

constexpr std::size_t kKeptPatterns = 4;

// The parsed form of `pattern`. The displays format with a few patterns over and over: the last
// few parsed stay, each thread keeping its own, and each in its place (the views point into it).
const ParsedPattern& parsed_pattern(std::string_view pattern) {
    thread_local std::array<ParsedPattern, kKeptPatterns> kept;
    thread_local std::size_t next = 0;
    for (const ParsedPattern& each : kept) {
        if (each.count != 0 && each.text == pattern) return each;
    }
    ParsedPattern& parsed = kept[next];
    next = (next + 1) % kKeptPatterns;
    parsed.text.assign(pattern);
    const Sections split = split_sections(parsed.text);
    parsed.texts = split.sections;
    parsed.count = split.count;
    for (std::size_t i = 0; i < split.count; ++i) {
        parsed.sections[i] = parse_section(split.sections[i]);
    }
    return parsed;
}

// Writes `count` places of `number` at `out`, from the place 10^top downwards, with '0' where
// the number has no digit; returns the end. At most three runs: zeros, digits, zeros.
char* write_places(char* out, const detail::DecimalDigits& number, int top, std::size_t count) {
    const std::string_view digits = number.digits();
    const auto size = static_cast<long long>(digits.size());
    long long index = static_cast<long long>(number.exponent()) - top;  // of the first place
    const long long end = index + static_cast<long long>(count);
    if (index < 0) {
        const long long zeros = std::min(-index, end - index);
        out = std::fill_n(out, zeros, '0');
        index += zeros;
    }
    if (index < end && index < size) {
        const long long taken = std::min(end, size) - index;
        out = std::copy_n(digits.data() + index, taken, out);
        index += taken;
    }
    return std::fill_n(out, end - index, '0');
}

// Moves the `width` digits at `digits` (at or after `out`) to `out` in groups of three from
// the right, `separator` between groups; returns the end.
char* spread_in_groups(char* out, const char* digits, std::size_t width,
                       std::string_view separator) {
    // Byte by byte: groups and separators are short (a call to copy them costs more than the
    // copy), and `out` never passes the digits yet to move. Each group is read before it is
    // written over, and the separator's bytes are taken out of the loop: as far as the compiler
    // knows, a store through `out` could change them.
    const std::size_t first = (width - 1) % kGroupSize + 1;
    out = std::copy_n(digits, first, out);
    if (separator.size() == 1) {
        const char mark = separator.front();
        for (std::size_t done = first; done < width; done += kGroupSize) {
            const char group[kGroupSize] = {digits[done], digits[done + 1], digits[done + 2]};
            out[0] = mark;
            out[1] = group[0];
            out[2] = group[1];
            out[3] = group[2];
            out += 1 + kGroupSize;
        }
        return out;
    }
    for (std::size_t done = first; done < width; done += kGroupSize) {
        const char group[kGroupSize] = {digits[done], digits[done + 1], digits[done + 2]};
        for (const char c : separator) *out++ = c;
        out[0] = group[0];
        out[1] = group[1];
        out[2] = group[2];
        out += kGroupSize;
    }
    return out;
}

// Appends a finite magnitude (>= 0) formatted with the number part of a section. The length of
// the text is worked out first, and the digits are written in place in runs.
void append_number(std::string& text, double magnitude, const Section& section,
                   const Separators& separators) {
    // The mantissa gets as many integer digits as the pattern has placeholders there.
    const int mantissa_integer_digits = std::max(1, section.integer_placeholders);
    const detail::DecimalDigits number =
        section.scientific ? detail::rounded_to_significant(
                                 magnitude, mantissa_integer_digits + section.fraction_placeholders)
                           : detail::rounded_to_decimals(magnitude, section.fraction_placeholders);
    // The written number is `number` / 10^exponent: its place p is the number's p + exponent.
    const int exponent = section.scientific && !number.is_zero()
                             ? number.exponent() - (mantissa_integer_digits - 1)
                             : 0;

    // The integer digits down to 10^0, at least as many as the pattern's "0"s there, grouped
    // by thousands from the right when the pattern groups.
    const int integer_count =
        !number.is_zero() && number.exponent() >= exponent ? number.exponent() - exponent + 1 : 0;
    const auto integer_width =
        static_cast<std::size_t>(std::max(integer_count, section.integer_zeros));
    const std::size_t separator_count =
        section.grouping && integer_width > 0 ? (integer_width - 1) / kGroupSize : 0;
    // The decimals, without trailing zeros beyond the last "0" of the pattern: down to the
    // number's last digit at most.
    const int last_digit_place = number.exponent() - static_cast<int>(number.digits().size()) + 1;
    const int decimals_needed = number.is_zero() ? 0 : std::max(0, exponent - last_digit_place);
    const int fraction_count =
        std::max(section.fraction_zeros, std::min(section.fraction_placeholders, decimals_needed));

    char exponent_digits[8];
    std::size_t exponent_length = 0;
    if (section.scientific) {
        const char* const end =
            std::to_chars(exponent_digits, exponent_digits + sizeof exponent_digits,
                          std::abs(exponent))
                .ptr;
        exponent_length = static_cast<std::size_t>(end - exponent_digits);
    }
    const bool exponent_sign = exponent < 0 || section.exponent_plus;
    const std::size_t exponent_zeros =
        std::max(exponent_length, static_cast<std::size_t>(section.exponent_zeros)) -
        exponent_length;

    const std::size_t integer_length =
        integer_width + separator_count * separators.thousands.size();
    const std::size_t length =
        integer_length + (section.decimal_point ? separators.decimal.size() : 0) +
        static_cast<std::size_t>(fraction_count) +
        (section.scientific ? 1 + (exponent_sign ? 1 : 0) + exponent_zeros + exponent_length : 0);
    const std::size_t start = text.size();
    text.resize(start + length);
    char* out = text.data() + start;

    // Without groups the digits go straight to their place; with them, at the end of the
    // integer part first, and then spread out from the left.
    char* const integer_digits = out + (integer_length - integer_width);
    write_places(integer_digits, number, static_cast<int>(integer_width) - 1 + exponent,
                 integer_width);
    out = separator_count > 0
              ? spread_in_groups(out, integer_digits, integer_width, separators.thousands)
              : integer_digits + integer_width;
    if (section.decimal_point) {
        out = std::copy(separators.decimal.begin(), separators.decimal.end(), out);
    }
    out = write_places(out, number, exponent - 1, static_cast<std::size_t>(fraction_count));
    if (section.scientific) {
        *out++ = section.exponent_letter;
        if (exponent_sign) *out++ = exponent < 0 ? '-' : '+';
        out = std::fill_n(out, exponent_zeros, '0');
        std::copy_n(exponent_digits, exponent_length, out);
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
    const ParsedPattern& parsed = parsed_pattern(pattern);
    // The section is chosen by the value as given, before rounding, and -0 counts as zero.
    std::size_t chosen = 0;
    bool write_minus = value < 0;
    if (value == 0 && parsed.count > 2 && !parsed.texts[2].empty()) {
        chosen = 2;
    } else if (value < 0 && parsed.count > 1 && !parsed.texts[1].empty()) {
        chosen = 1;
        write_minus = false;
    }
    if (parsed.texts[chosen].empty()) {
        return plain_text(value, separators);
    }
    const Section& section = parsed.sections[chosen];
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

}  // namespace vantile::runtime
