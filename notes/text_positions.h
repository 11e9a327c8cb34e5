#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace vantile::notes {

// Places in the notes text as a text box holds it and as the model counts them. The text box
// holds UTF-16 (of any 16-bit unit type: char16_t, or wchar_t on Windows) and writes each line
// break with `line_break_units` units: 1 for LF, 2 for CR LF; the model holds UTF-8 and ends its
// lines with LF alone, so in a CR LF box a CR right before an LF takes no byte of the model's
// text. Each function walks the text once.

namespace text_positions_detail {

// The UTF-8 length of the character starting at `at`, and how many units it takes in the box.
template <class Unit>
constexpr std::pair<std::size_t, std::size_t> character_at(std::basic_string_view<Unit> text,
                                                           std::size_t at,
                                                           std::size_t line_break_units) {
    const auto unit = static_cast<char16_t>(text[at]);
    if (line_break_units == 2 && unit == u'\r' && at + 1 < text.size() &&
        static_cast<char16_t>(text[at + 1]) == u'\n') {
        return {1, 2};
    }
    if (unit < 0x80) return {1, 1};
    if (unit < 0x800) return {2, 1};
    const bool high_surrogate = unit >= 0xD800 && unit < 0xDC00;
    if (high_surrogate && at + 1 < text.size()) {
        const auto next = static_cast<char16_t>(text[at + 1]);
        if (next >= 0xDC00 && next < 0xE000) return {4, 2};
    }
    return {3, 1};
}

}  // namespace text_positions_detail

// The model's offset (UTF-8 bytes) of the place `position` (units) of the box's text.
template <class Unit>
constexpr std::size_t utf8_offset(std::basic_string_view<Unit> shown, std::size_t position,
                                  std::size_t line_break_units = 1) {
    std::size_t offset = 0;
    for (std::size_t at = 0; at < position && at < shown.size();) {
        const auto [bytes, units] =
            text_positions_detail::character_at(shown, at, line_break_units);
        offset += bytes;
        at += units;
    }
    return offset;
}

// The place in the box's text (units) of the model's offset `offset` (UTF-8 bytes).
template <class Unit>
constexpr std::size_t utf16_position(std::basic_string_view<Unit> shown, std::size_t offset,
                                     std::size_t line_break_units = 1) {
    std::size_t bytes_so_far = 0;
    std::size_t at = 0;
    while (at < shown.size() && bytes_so_far < offset) {
        const auto [bytes, units] =
            text_positions_detail::character_at(shown, at, line_break_units);
        bytes_so_far += bytes;
        at += units;
    }
    return at;
}

// How many units the model's valid UTF-8 text takes in the box.
constexpr std::size_t utf16_length(std::string_view utf8, std::size_t line_break_units = 1) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Every byte but a continuation byte starts a character; one of four bytes takes two
        // units.
        if (c == '\n') {
            units += line_break_units;
        } else if ((byte & 0xC0) != 0x80) {
            ++units;
        }
        if (byte >= 0xF0) ++units;
    }
    return units;
}

}  // namespace vantile::notes
