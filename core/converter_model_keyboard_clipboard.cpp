/*
 * Maps typed characters and physical keys to keypad presses and commands, and copies and pastes
 * values. Every key handled here hands focus back to the calculate button. Copy and paste choose
 * between display text and numeric value by whether the unit is hexadecimal or binary.
 */
#include "core/converter_model.h"
#include "core/key_codes.h"
#include "numbers/number_systems.h"
#include "quantities/number_system_units.h"
#include "runtime/general_number_text.h"
#include "runtime/numeric_value.h"

// Typed characters and physical keys, copy and paste.
namespace vantile::core {

namespace {

using namespace keys;

bool between(int code, int low, int high) {
    return code >= low && code <= high;
}

bool shows_hex_or_binary(const std::string& name) {
    const auto system = quantities::number_system_of(name);
    return system == numbers::NumberSystem::hexadecimal || system == numbers::NumberSystem::binary;
}

}  // namespace

void ConverterModel::keypress_calcola(int code) {
    const Entry entry = entry_mode();
    // In hexadecimal entry, letters a to f and A to F become letter keys. This test comes first,
    // so there 'c' enters the digit C instead of calculating.
    if (entry == Entry::hexadecimal && between(code, 'a', 'f')) {
        click_command1(kFirstLetterKey + code - 'a');
    } else if (entry == Entry::hexadecimal && between(code, 'A', 'F')) {
        click_command1(kFirstLetterKey + code - 'A');
    } else if (entry == Entry::binary && between(code, '0', '1')) {
        click_command1(code - '0');
    } else if (entry != Entry::binary && between(code, '0', '9')) {
        click_command1(code - '0');
    } else if (code == '.' || code == ',') {
        // The display and the keypad write the decimal point as ",": typed, it means the same.
        click_command1(kCommaKey);
    } else if (code == kBackspace) {
        click_cancuno();
    } else if ((code == 'S' || code == 's') && in_category(quantities::CategoryId::temperature)) {
        click_chs();
    } else if (code == 'x') {
        click_x_y();
    } else if (code == 'p' || code == 'i') {
        click_incolla();
    } else if (code == 'o') {
        click_copia();
    } else if (code == 'c' || code == kEnter || code == kSpace) {
        // Enter and the space bar press the focused button.
        click_calcola();
    }
    give_focus_to_calcola();
}

void ConverterModel::keydown_calcola(int virtual_key) {
    if (virtual_key == kDelete) {
        clear_input_and_result();
    } else if (virtual_key == kEscape) {
        closed_ = true;
    } else if (virtual_key == kF1) {
        apri_guida();
    }
    give_focus_to_calcola();
}

bool ConverterModel::keydown_unit_list(int virtual_key) {
    // Numeric-pad and top-row digits both become keypad presses, with focus moved first. Any other
    // key except C returns false unhandled.
    if (between(virtual_key, kNumericPadZero, kNumericPadNine)) {
        give_focus_to_calcola();
        click_command1(virtual_key - kNumericPadZero);
        return true;
    }
    if (between(virtual_key, '0', '9')) {
        give_focus_to_calcola();
        click_command1(virtual_key - '0');
        return true;
    }
    if (virtual_key == kLetterC) {
        click_calcola();
        give_focus_to_calcola();
        return true;
    }
    return false;
}

bool ConverterModel::keydown_mis1(int virtual_key) {
    return keydown_unit_list(virtual_key);
}
bool ConverterModel::keydown_mis2(int virtual_key) {
    return keydown_unit_list(virtual_key);
}

// Nothing can be typed into a unit list: the character is dropped.
void ConverterModel::keypress_mis1(int) {
    give_focus_to_calcola();
}
void ConverterModel::keypress_mis2(int) {
    give_focus_to_calcola();
}

void ConverterModel::click_copia() {
    key_click();
    click_calcola();
    clipboard_.clear();
    // The result is recalculated first. For a hexadecimal or binary target the displayed digits
    // are copied, since the result value need not hold that number.
    if (shows_hex_or_binary(mis2_.text)) {
        clipboard_.set_text(num_a());
    } else {
        clipboard_.set_text(runtime::general_number_text(valore_a_));
    }
}

void ConverterModel::click_incolla() {
    key_click();
    const auto text = clipboard_.text();
    if (!text) return;
    // Hexadecimal or binary digits are pasted as text, to be read from the display when
    // calculating, and the old result is cleared. A decimal paste is parsed and formatted, which
    // also empties the key buffer.
    if (shows_hex_or_binary(mis1_.text)) {
        set_text(ControlId::num_da, *text);
        valore_a_ = 0;
        set_text(ControlId::Num_a, "");
    } else {
        valore_da_ = runtime::numeric_value(*text);
        formatta_mis();
    }
}

}  // namespace vantile::core
