#pragma once

#include <QPlainTextEdit>
#include <string_view>

#include "ui/soft_splits.h"

class QKeyEvent;
class QMimeData;

namespace vantile::ui {

// A plain text area that holds each very long line of its text as several paragraphs joined at
// soft splits (soft_splits.h), so that a key typed into such a line lays out one paragraph of a
// few thousand characters instead of the whole line, and wraps at its width once it holds one.
// To the user and to the program the splits are not there: `text` and a copy, a cut or a drag
// give the text without them; a move of the caret that would only cross a split goes on to the
// next character; Backspace and Delete next to a split remove a character of the text.
class LongLineTextEdit : public QPlainTextEdit {
  public:
    explicit LongLineTextEdit(QWidget* parent = nullptr);

    // The text as the user has it (toPlainText gives a line end at each soft split).
    QString text() const;
    SoftSplits soft_splits() const { return SoftSplits(*document()); }
    // Puts UTF-8 `text` in place of the selection of `cursor`: a large text in pieces
    // (text_in_pieces.h), each long line split softly, the text area wrapping from then on.
    void insert(QTextCursor& cursor, std::string_view text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    void step_over_soft_splits(QKeyEvent* event);
    bool enter_without_split_mark(QKeyEvent* event);
};

}  // namespace vantile::ui
