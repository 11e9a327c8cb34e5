#pragma once

#include <cstddef>
#include <string_view>

namespace vantile::notes {

// Text beyond this size goes into the notes' text area in pieces of about this size, each ending
// at a line end, with the windows drawn in between: inserted whole, a text of many megabytes
// froze the windows for seconds.
inline constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

// Where the piece of `text` (UTF-8) that starts at `start` ends: about kPieceBytes later, after a
// line end, or at the end of the text. A piece never ends inside a UTF-8 sequence, since it ends
// after '\n'.
std::size_t piece_end(std::string_view text, std::size_t start);

}  // namespace vantile::notes
