#include "ui/key_codes.h"

#include <QKeyEvent>

namespace vantile::ui {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kNumericPadZero = 96;
constexpr int kF1 = 112;

int other_key(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return kBackspace;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kEnter;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

}  // namespace

int virtual_key(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const bool numeric_pad = event.modifiers().testFlag(Qt::KeypadModifier);
        return (numeric_pad ? kNumericPadZero : '0') + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kF1 + (key - Qt::Key_F1);
    return other_key(key);
}

int character_code(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace) return kBackspace;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kEnter;
    if (event.modifiers().testFlag(Qt::AltModifier)) return 0;
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const char32_t character = text.toUcs4().value(0);
    return QChar::isPrint(character) ? static_cast<int>(character) : 0;
}

}  // namespace vantile::ui
