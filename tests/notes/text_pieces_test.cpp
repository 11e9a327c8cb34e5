#include "notes/text_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantile::notes {
namespace {

std::vector<std::size_t> piece_ends(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t start = 0; start < text.size(); start = ends.back()) {
        ends.push_back(piece_end(text, start));
    }
    return ends;
}

// A text of lines of `line_bytes` bytes each, about `total` bytes in all.
std::string lines_of(std::size_t line_bytes, std::size_t total) {
    std::string line(line_bytes - 1, 'x');
    line += '\n';
    std::string text;
    while (text.size() < total) text += line;
    return text;
}

TEST(TextPieces, ASmallTextIsOnePiece) {
    for (const std::string& text : {std::string("a\nb"), lines_of(100, kPieceBytes - 100)}) {
        EXPECT_EQ(piece_ends(text), std::vector<std::size_t>{text.size()});
    }
}

// Each piece but the last is at least kPieceBytes long and ends just after the first line end it
// reaches, so that no line and no UTF-8 sequence is cut.
TEST(TextPieces, ALargeTextGoesInPiecesEndingAfterLineEnds) {
    const std::string text = lines_of(1000, 3 * kPieceBytes + kPieceBytes / 2);
    const std::vector<std::size_t> ends = piece_ends(text);
    ASSERT_EQ(ends.size(), 4U);
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        EXPECT_GE(ends[i] - start, kPieceBytes) << i;
        EXPECT_LT(ends[i] - start, kPieceBytes + 1000) << i;
        EXPECT_EQ(text[ends[i] - 1], '\n') << i;
        start = ends[i];
    }
    EXPECT_EQ(ends.back(), text.size());
}

TEST(TextPieces, ALineLongerThanAPieceIsNotCut) {
    const std::string text = "first\n" + std::string(2 * kPieceBytes, '\xE2') + "\nlast";
    EXPECT_EQ(piece_ends(text), (std::vector<std::size_t>{text.size() - 4, text.size()}));
}

}  // namespace
}  // namespace vantile::notes
