#pragma once

#include <QString>
#include <QStringView>
#include <QTextCharFormat>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace vantile::ui {

// A line longer than this (in bytes of UTF-8) is too long for one paragraph of a text area: a
// paragraph is laid out whole, so each key typed into it, and each repaint of a line that is not
// wrapped, would shape all of it again.
inline constexpr std::size_t kLongestUnwrappedLine = 20000;

// Paragraphs of the document hold about this many characters where a text would give them more
// (many short lines, or one long line): so large a paragraph is still laid out at once when it is
// shown or typed into.
inline constexpr qsizetype kParagraphCharacters = 4096;

// Whether UTF-8 `text` holds a line longer than kLongestUnwrappedLine.
bool has_long_line(std::string_view text);

// A long line is held as several paragraphs of about kParagraphCharacters characters, one after
// the other: each paragraph but the first begins at a soft split, a paragraph end of the
// document that is not a line end of the text. Each split is marked in the character format of
// its paragraph end, which the document's undo history keeps with it; a paragraph end typed by
// the user takes the format of the character before it and so is never a split. The splits fall
// after a space where one is near, and never inside a character.

// Puts `text` in place of the selection of `cursor` (as QTextCursor::insertText does), each of its
// long lines split softly; such an insertion is one step of the undo history.
void insert_splitting_long_lines(QTextCursor& cursor, QStringView text);

bool starts_at_soft_split(const QTextBlock& block);
bool marks_soft_split(const QTextCharFormat& format);
QTextCharFormat without_soft_split_mark(QTextCharFormat format);

// The soft splits of a document at one moment, and what they mean for its positions: a place of
// the text (UTF-16 units, as QTextDocument::toPlainText counts them without the splits) and the
// place of the document that shows it. Made for a part of the document (`from` to `to`), it knows
// the splits there alone.
class SoftSplits {
  public:
    explicit SoftSplits(const QTextDocument& document, int from = 0,
                        int to = std::numeric_limits<int>::max());

    bool empty() const { return ends_.empty(); }
    int text_position(int document_position) const;
    // Where the document shows `text_position`: at a split, the end of the paragraph before it.
    int document_position(int text_position) const;
    // `plain` is the plain text of the document from `first_position` on (all of it, or of a
    // selection): the same without the line ends that stand for soft splits.
    QString without_splits(QString plain, int first_position) const;

  private:
    std::vector<int> ends_;  // the document position of each split's paragraph end, in order
};

}  // namespace vantile::ui
