#include "ui/utf8_positions.h"

#include <algorithm>

#include "notes/text_positions.h"

namespace vantile::ui {

namespace {

// The widget's text as the UTF-16 units it is made of. The widget ends its lines with LF alone.
std::u16string_view units_of(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace

std::size_t utf8_offset(const QString& text, qsizetype position) {
    return notes::utf8_offset(units_of(text),
                              static_cast<std::size_t>(std::max<qsizetype>(position, 0)));
}

qsizetype utf16_position(const QString& text, std::size_t offset) {
    return static_cast<qsizetype>(notes::utf16_position(units_of(text), offset));
}

std::size_t utf8_length(QStringView text) {
    return notes::utf8_offset(units_of(text), static_cast<std::size_t>(text.size()));
}

qsizetype utf16_length(std::string_view utf8) {
    return static_cast<qsizetype>(notes::utf16_length(utf8));
}

}  // namespace vantile::ui
