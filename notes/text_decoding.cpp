/*
 * Turns a text file's bytes into UTF-8: decode_text drops a leading byte order mark, checks the
 * rest with is_valid_utf8 and, only when that check fails, converts it byte by byte with
 * windows1252_to_utf8. Each Windows-1252 byte maps to a character below U+10000, so append_utf8
 * writes only the one-, two- and three-byte forms.
 */
#include "notes/text_decoding.h"

#include <array>

namespace vantile::notes {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters of bytes 80 to 9F in Windows-1252; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

void append_utf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        // For U+00E9 (byte E9) this gives C3, then A9.
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        // For U+20AC this gives E2, 82, AC.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    std::size_t at = 0;
    const std::size_t size = bytes.size();
    while (at < size) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        std::size_t length = 0;
        // The allowed range of the second byte narrows for the lead bytes that could otherwise
        // start an overlong form, a surrogate or a code point above U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only start overlong two-byte forms and are rejected; so are F5 to FF and
        // a continuation byte in lead position, which all reach the else branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would make an overlong form; after ED one above 9F
            // would encode a surrogate. F0 and F4 narrow the range in the same way for four-byte
            // forms.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Checking the bytes left first keeps the reads below inside the text, so a sequence cut
        // short at the end fails here.
        if (size - at < length) return false;
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        if (second < low || second > high) return false;
        // The second byte already passed its narrowed range; the remaining bytes only need to be
        // continuation bytes.
        for (std::size_t i = 2; i < length; ++i) {
            if (!is_continuation(static_cast<unsigned char>(bytes[at + i]))) return false;
        }
        at += length;
    }
    return true;
}

std::string windows1252_to_utf8(std::string_view bytes) {
    std::string text;
    // One and a half times the size is only a guess: ASCII takes one byte, and upper-half
    // characters take two or three.
    text.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text.push_back(c);
        } else if (byte < 0xA0) {
            // Bytes 80 to 9F are looked up by their distance from 80; bytes A0 to FF are the code
            // points of the same number.
            append_utf8(kHighControls[byte - 0x80], text);
        } else {
            append_utf8(byte, text);
        }
    }
    return text;
}

std::string decode_text(std::string bytes) {
    const std::size_t skipped = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const std::string_view text = std::string_view(bytes).substr(skipped);
    // The conversion reads the view, so a byte order mark stays dropped here too.
    if (!is_valid_utf8(text)) return windows1252_to_utf8(text);
    // Valid text keeps its buffer: a large file is not copied once more.
    bytes.erase(0, skipped);
    return bytes;
}

}  // namespace vantile::notes
