#include "ui/paste_safe_text_edit.h"

#include <QMimeData>
#include <QTextCursor>
#include <cstddef>
#include <string_view>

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
    // The text as bytes of UTF-8 where the source offers them, so that a paste of many megabytes
    // is turned into Qt's text piece by piece, with other programs answered in between.
    QByteArray text = source->data(QStringLiteral("text/plain;charset=utf-8"));
    if (text.isEmpty()) text = source->text().toUtf8();
    if (static_cast<std::size_t>(text.size()) <= kPieceBytes) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    insert_in_pieces(cursor,
                     std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace vantile::ui
