#pragma once

#include <cstddef>
#include <string_view>

class QTextCursor;

namespace vantile::ui {

// Text beyond this size goes into a text area in pieces of about this size, each ending at a
// line end, with the windows drawn in between.
inline constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

// Puts `text` (UTF-8) in place of the selection of `cursor`, which ends after it. Inserted whole,
// a text of many megabytes froze the windows for seconds: it goes in by pieces instead, with the
// busy cursor shown, the windows repainted and requests from other programs (the clipboard's
// among them) answered after each piece, while the user's input and requests to close a window
// wait until the text is in place. So large an insertion is not kept for undo: the history starts
// again after it. Many lines share one paragraph of the document; the text read back is the same.
void insert_in_pieces(QTextCursor& cursor, std::string_view text);

}  // namespace vantile::ui
