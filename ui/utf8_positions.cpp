#include "ui/utf8_positions.h"

namespace vantile::ui {

namespace {

// The UTF-8 length of the character starting at `at`, and how many UTF-16 units it takes.
std::pair<std::size_t, qsizetype> character_at(QStringView text, qsizetype at) {
    const char16_t unit = text.at(at).unicode();
    if (unit < 0x80) return {1, 1};
    if (unit < 0x800) return {2, 1};
    if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        return {4, 2};
    }
    return {3, 1};
}

}  // namespace

std::size_t utf8_offset(const QString& text, qsizetype position) {
    std::size_t offset = 0;
    for (qsizetype at = 0; at < position && at < text.size();) {
        const auto [bytes, units] = character_at(text, at);
        offset += bytes;
        at += units;
    }
    return offset;
}

qsizetype utf16_position(const QString& text, std::size_t offset) {
    std::size_t bytes_so_far = 0;
    qsizetype at = 0;
    while (at < text.size() && bytes_so_far < offset) {
        const auto [bytes, units] = character_at(text, at);
        bytes_so_far += bytes;
        at += units;
    }
    return at;
}

std::size_t utf8_length(QStringView text) {
    std::size_t length = 0;
    for (qsizetype at = 0; at < text.size();) {
        const auto [bytes, units] = character_at(text, at);
        length += bytes;
        at += units;
    }
    return length;
}

qsizetype utf16_length(std::string_view utf8) {
    qsizetype units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Every byte but a continuation byte starts a character; one of four bytes takes two
        // UTF-16 units.
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

}  // namespace vantile::ui
