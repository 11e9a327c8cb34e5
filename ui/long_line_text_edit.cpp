#include "ui/long_line_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <utility>

#include "platform/qt/qt_text.h"
#include "ui/text_in_pieces.h"

namespace vantile::ui {

namespace {

bool just_after_soft_split(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    return block.position() == position && starts_at_soft_split(block);
}

bool just_before_soft_split(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    return position == block.position() + block.length() - 1 && starts_at_soft_split(block.next());
}

// Whether nothing but soft splits lies between two document positions, which then show the same
// place of the text.
bool only_soft_splits_between(const QTextDocument& document, int from, int to) {
    for (int position = std::min(from, to) + 1; position <= std::max(from, to); ++position) {
        if (!just_after_soft_split(document, position)) return false;
    }
    return true;
}

}  // namespace

LongLineTextEdit::LongLineTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

// Qt's plain text of the document would turn a no-break space into a space: the raw text keeps
// it, and its paragraph and line ends are line ends of the text.
QString LongLineTextEdit::text() const {
    QString text = document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    }
    return soft_splits().without_splits(std::move(text), 0);
}

void LongLineTextEdit::insert(QTextCursor& cursor, std::string_view text) {
    // Once it holds a long line the text area wraps at its width: laid out as one line, the long
    // line would be drawn whole at every repaint. It wraps wherever the width ends, not at word
    // ends: looking for a word end along a line without spaces takes time that grows with the
    // square of its length.
    if (has_long_line(text)) {
        setWordWrapMode(QTextOption::WrapAnywhere);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    if (text.size() > kPieceBytes) {
        insert_in_pieces(cursor, text);
    } else {
        insert_splitting_long_lines(cursor, platform::to_qstring(text));
    }
}

void LongLineTextEdit::keyPressEvent(QKeyEvent* event) {
    if (enter_without_split_mark(event)) return;
    step_over_soft_splits(event);
    const int before = textCursor().position();
    const int revision = document()->revision();
    QPlainTextEdit::keyPressEvent(event);
    // A move that only crossed soft splits left the caret at the same place of the text: the key
    // moves it on, as it would have moved in the line without them.
    for (int after = textCursor().position();
         after != before && document()->revision() == revision &&
         only_soft_splits_between(*document(), before, after);) {
        QPlainTextEdit::keyPressEvent(event);
        const int moved_to = textCursor().position();
        if (moved_to == after) break;
        after = moved_to;
    }
}

// Backspace and Delete beside a soft split would remove the split alone, which is not in the
// text: they act from the other side of it, on the character of the text next to the caret.
void LongLineTextEdit::step_over_soft_splits(QKeyEvent* event) {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || isReadOnly()) return;
    const bool backward = event->key() == Qt::Key_Backspace;
    const bool forward = event->key() == Qt::Key_Delete;
    int position = cursor.position();
    while (backward && just_after_soft_split(*document(), position)) --position;
    while (forward && just_before_soft_split(*document(), position)) ++position;
    if (position == cursor.position()) return;
    cursor.setPosition(position);
    setTextCursor(cursor);
}

// Enter gives its paragraph end the character format at the caret. In a paragraph the user has
// emptied after a soft split, that is the split's own format, and the new paragraph end would be
// taken for a split: the line end typed would be missing from the text. There the paragraph end
// goes in without the split's mark.
bool LongLineTextEdit::enter_without_split_mark(QKeyEvent* event) {
    if (!event->matches(QKeySequence::InsertParagraphSeparator) || isReadOnly()) return false;
    QTextCursor cursor = textCursor();
    if (!marks_soft_split(cursor.charFormat())) return false;
    cursor.insertBlock(cursor.blockFormat(), without_soft_split_mark(cursor.charFormat()));
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

// What a copy, a cut or a drag takes: the selected text without the soft splits in it. A
// selection without one gives what Qt gives.
QMimeData* LongLineTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const SoftSplits splits(*document(), start, cursor.selectionEnd());
    if (splits.empty()) return QPlainTextEdit::createMimeDataFromSelection();
    auto* data = new QMimeData;
    data->setText(splits.without_splits(QTextDocumentFragment(cursor).toPlainText(), start));
    return data;
}

}  // namespace vantile::ui
