#include "ui/text_in_pieces.h"

#include <QApplication>
#include <QCursor>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/qt/qt_text.h"
#include "ui/closing_held_off.h"
#include "ui/soft_splits.h"

namespace vantile::ui {

namespace {

// In so large an insertion, up to this many lines of up to kParagraphCharacters characters in all
// share one paragraph of the document, the line ends inside it kept as line separators. Each
// paragraph costs the document far more than its characters do (a file of two million short lines
// takes seconds as two million paragraphs); a long line ends its paragraph, so that the lines
// after it are laid out without it, and is itself held as several (soft_splits.h). The text read
// back from the document is the same: it gives a line separator as a line end.
constexpr int kLinesPerParagraph = 64;

// The text of a large insertion, its line ends turned into line separators but where a paragraph
// is full. A line end after a carriage return stays: the pair is one line end to the document,
// and a lone carriage return would become one too.
QString in_paragraphs_of_lines(std::string_view text) {
    QString converted = platform::to_qstring(text);
    int lines = 0;
    QChar* const begin = converted.data();
    QChar* const end = begin + converted.size();
    const QChar* paragraph = begin;
    for (QChar* c = begin; c != end; ++c) {
        if (*c != u'\n' || (c != begin && c[-1] == u'\r')) continue;
        if (++lines < kLinesPerParagraph && c - paragraph < kParagraphCharacters) {
            *c = QChar::LineSeparator;
        } else {
            lines = 0;
            paragraph = c + 1;
        }
    }
    return converted;
}

void answer_other_programs() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void insert_in_pieces(QTextCursor& cursor, std::string_view text) {
    const ClosingHeldOff closing_held_off;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    answer_other_programs();
    QTextDocument* document = cursor.document();
    document->setUndoRedoEnabled(false);
    cursor.removeSelectedText();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = notes::piece_end(text, start);
        insert_splitting_long_lines(cursor,
                                    in_paragraphs_of_lines(text.substr(start, end - start)));
        start = end;
        answer_other_programs();
    }
    document->setUndoRedoEnabled(true);
    QApplication::restoreOverrideCursor();
}

}  // namespace vantile::ui
