#include "ui/paste_safe_text_edit.h"

#include <QMimeData>
#include <QTextCursor>
#include <cstddef>

#include "ui/text_in_pieces.h"

namespace vantile::ui {

namespace {

bool holds_text(const QMimeData* source) {
    return source != nullptr && source->hasText();
}

}  // namespace

PasteSafeTextEdit::PasteSafeTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

bool PasteSafeTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return holds_text(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PasteSafeTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!holds_text(source)) return;
    const QString text = source->text();
    // Each UTF-16 unit is at least one byte of UTF-8: a shorter text is no large paste.
    if (static_cast<std::size_t>(text.size()) <= kPieceBytes) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    insert_in_pieces(cursor, text.toStdString());
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace vantile::ui
