#include "cli/printable_quote.h"

#include <cstdint>

namespace vantile::cli {
namespace {

// The lead bytes of multi-byte UTF-8 sequences: their range, the sequence length, the bits of the
// character they carry and the smallest character that needs this length.
struct LeadByte {
    std::uint8_t low;
    std::uint8_t high;
    std::size_t length;
    std::uint8_t bits;
    char32_t lowest;
};
constexpr LeadByte kLeadBytes[] = {
    {0xc2, 0xdf, 2, 0x1f, 0x80},
    {0xe0, 0xef, 3, 0x0f, 0x800},
    {0xf0, 0xf4, 4, 0x07, 0x10000},
};

bool is_printable(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7f && c <= 0x9f);
    const bool surrogate = c >= 0xd800 && c <= 0xdfff;
    return !control && !surrogate && c <= 0x10ffff;
}

// The length of the UTF-8 sequence of a printable character at the start of `text`; 0 when the
// first byte starts none (a control character, an invalid, overlong or cut sequence).
std::size_t printable_sequence(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    if (byte(0) < 0x80) return is_printable(byte(0)) ? 1 : 0;
    for (const LeadByte& lead : kLeadBytes) {
        if (byte(0) < lead.low || byte(0) > lead.high) continue;
        if (text.size() < lead.length) return 0;
        char32_t c = byte(0) & lead.bits;
        for (std::size_t i = 1; i < lead.length; ++i) {
            if ((byte(i) & 0xc0) != 0x80) return 0;
            c = c << 6 | (byte(i) & 0x3f);
        }
        return c >= lead.lowest && is_printable(c) ? lead.length : 0;
    }
    return 0;
}

}  // namespace

std::string printable_quote(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "'";
    std::size_t shown = 0;
    std::size_t i = 0;
    for (; i < text.size() && shown < kQuotedCharacters; ++shown) {
        const std::size_t length = printable_sequence(text.substr(i));
        if (length == 0) {
            const auto byte = static_cast<std::uint8_t>(text[i]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
            ++i;
        } else {
            if (text[i] == '\\') out += '\\';
            out.append(text, i, length);
            i += length;
        }
    }
    if (i == text.size()) return out + "'";
    return out + "...' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace vantile::cli
