#pragma once

#include <cstddef>
#include <string_view>

#include "notes/text_pieces.h"

class QTextCursor;

namespace vantile::ui {

// The size beyond which text goes in by pieces, the same in both views of the notes.
using notes::kPieceBytes;

// Puts `text` (UTF-8) in place of the selection of `cursor`, which ends after it. Inserted whole,
// a text of many megabytes froze the windows for seconds: it goes in by pieces instead, with the
// busy cursor shown, the windows repainted and requests from other programs (the clipboard's
// among them) answered after each piece, while the user's input and requests to close a window
// wait until the text is in place. So large an insertion is not kept for undo: the history starts
// again after it. Many lines share one paragraph of the document; the text read back is the same.
void insert_in_pieces(QTextCursor& cursor, std::string_view text);

}  // namespace vantile::ui
