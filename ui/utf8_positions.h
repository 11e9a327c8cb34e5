#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string_view>

namespace vantile::ui {

// Converts between a place in a text widget's text (UTF-16 units) and the same place in the
// text's UTF-8 form (bytes), as the models count. Both walk the text once.
std::size_t utf8_offset(const QString& text, qsizetype position);
qsizetype utf16_position(const QString& text, std::size_t offset);
// The UTF-8 length of a text of the widget (bytes).
std::size_t utf8_length(QStringView text);
// The UTF-16 length of valid UTF-8 text: the place in the widget's text where that text ends.
qsizetype utf16_length(std::string_view utf8);

}  // namespace vantile::ui
