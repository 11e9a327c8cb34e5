#include "ui/paste_safe_text_edit.h"

#include <QMimeData>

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
    if (holds_text(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace vantile::ui
