/*
 * Ends each piece of a large text at a line end.
 */
#include "notes/text_pieces.h"

#include <algorithm>

namespace vantile::notes {

std::size_t piece_end(std::string_view text, std::size_t start) {
    const std::size_t end = std::min(text.size(), start + kPieceBytes);
    if (end == text.size()) return end;
    // Searching from end makes each piece at least kPieceBytes long unless the text ends first.
    const std::size_t line_end = text.find('\n', end);
    return line_end == std::string_view::npos ? text.size() : line_end + 1;
}

}  // namespace vantile::notes
