#include "ui/paste_safe_text_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextCursor>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/x11_selection.h"
#include "ui/text_in_pieces.h"
#include "ui/work_beside_windows.h"

namespace vantile::ui {

namespace {

bool holds_text(const QMimeData* source) {
    return source != nullptr && source->hasText();
}

// The X selection that `source` stands for when another program holds it: the paste then reads
// it itself, beside the windows, where Qt's own read kept other programs waiting until all of a
// large text had arrived. None for a drop, for the program's own copy and away from X.
const char* foreign_x11_selection(const QMimeData* source) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (source == clipboard->mimeData(QClipboard::Clipboard) && !clipboard->ownsClipboard()) {
        return "CLIPBOARD";
    }
    if (source == clipboard->mimeData(QClipboard::Selection) && !clipboard->ownsSelection()) {
        return "PRIMARY";
    }
    return nullptr;
}

// The text of another program's selection as UTF-8, read beside the windows with the busy cursor.
std::optional<std::string> read_beside_windows(const char* selection) {
    std::optional<std::string> text;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    run_beside_windows([&text, selection] { text = platform::read_x11_selection(selection); });
    QApplication::restoreOverrideCursor();
    return text;
}

}  // namespace

PasteSafeTextEdit::PasteSafeTextEdit(QWidget* parent) : LongLineTextEdit(parent) {}

bool PasteSafeTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return holds_text(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PasteSafeTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!holds_text(source)) return;
    // The text as bytes of UTF-8, so that a paste of many megabytes is turned into Qt's text
    // piece by piece, with other programs answered in between.
    std::optional<std::string> read;
    if (const char* selection = foreign_x11_selection(source))
        read = read_beside_windows(selection);
    QByteArray bytes;
    if (!read) {
        bytes = source->data(QStringLiteral("text/plain;charset=utf-8"));
        if (bytes.isEmpty()) bytes = source->text().toUtf8();
    }
    const std::string_view text =
        read ? std::string_view(*read)
             : std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (text.size() <= kPieceBytes && !has_long_line(text)) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    insert(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace vantile::ui
