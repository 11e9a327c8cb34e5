/*
 * Passes the Clipboard calls to Qt's application clipboard, converting between UTF-8 std::string
 * and QString.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vantile::platform {

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::set_text(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::optional<std::string> QtClipboard::text() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Checking hasText first keeps a clipboard that holds only other data from reading as empty
    // text.
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

}  // namespace vantile::platform
