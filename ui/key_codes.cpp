/*
 * Turns a Qt key event into the two numeric codes the converter model's key tables use.
 * virtual_key maps digit, letter and function key ranges by offset and passes every other key to a
 * lookup, while character_code reports the typed character. Both give 0 for keys they do not
 * cover.
 */
#include "ui/key_codes.h"

#include <QKeyEvent>

#include "core/key_codes.h"

namespace vantile::ui {

namespace {

using namespace core::keys;

int other_key(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return kBackspace;
        case Qt::Key_Tab:
            return kTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kEnter;
        case Qt::Key_Escape:
            return kEscape;
        case Qt::Key_Space:
            return kSpace;
        case Qt::Key_PageUp:
            // The literals in this switch are codes inside the ranges key_codes.h lists for the
            // cursor, page and Insert keys.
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
            return kUp;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return kDown;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return kDelete;
        default:
            // Any key not listed, modifiers and media keys among them, has no virtual code.
            return 0;
    }
}

// The numeric pad's separator key, whatever the layout makes it type: Qt names it the pad's
// period or comma.
bool numeric_pad_separator(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

}  // namespace

int virtual_key(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const bool numeric_pad = event.modifiers().testFlag(Qt::KeypadModifier);
        // Digits are mapped by offset from the range start, so Key_7 gives '0' + 7 = 55 on the
        // main keys and kNumericPadZero + 7 on the pad.
        return (numeric_pad ? kNumericPadZero : '0') + (key - Qt::Key_0);
    }
    // Qt reports letters as upper case whatever the shift state, so 'a' and 'A' give the same
    // code.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    // F13 and higher fall through to other_key and get 0.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kF1 + (key - Qt::Key_F1);
    return other_key(key);
}

int character_code(const QKeyEvent& event) {
    // Backspace and Enter are answered before the Alt check, so they keep their codes with Alt
    // held.
    if (event.key() == Qt::Key_Backspace) return kBackspace;
    // The pad's separator is its decimal point key, as "." is on the main keys.
    if (numeric_pad_separator(event)) return '.';
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kEnter;
    if (event.modifiers().testFlag(Qt::AltModifier)) return 0;
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    // Only the first code point counts; toUcs4 joins a surrogate pair, so a character outside the
    // basic plane arrives whole.
    const char32_t character = text.toUcs4().value(0);
    return QChar::isPrint(character) ? static_cast<int>(character) : 0;
}

}  // namespace vantile::ui
