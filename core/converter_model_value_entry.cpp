/*
 * Handles keypad presses, sign change, backspace, clear and swapping units, keeping the key buffer
 * cifre_, valore_da_, valore_a_ and the two displays in step. Decimal entry reads its value back
 * from the buffer and formats it. Hexadecimal and binary entry show the keys as typed. After a
 * swap, click_calcola recomputes the result.
 */
#include <string>

#include "core/converter_model.h"
#include "numbers/number_systems.h"
#include "quantities/number_system_units.h"

// The keypad, change of sign, backspace, clear and swap.
namespace vantile::core {

void ConverterModel::click_command1(int index) {
    // Out-of-range indexes are ignored before any sound. A press awaited as the number of decimals
    // is consumed there.
    if (index < 0 || index >= kKeypadKeys) return;
    key_click();
    if (take_decimals_key(index)) return;
    const std::string_view caption = control(command1(index)).design->caption;
    if (entry_mode() == Entry::decimal) {
        // A comma straight after a point is dropped; otherwise the comma is stored as '.' for the
        // buffer's reading.
        if (index == kCommaKey && !cifre_.empty() && cifre_.back() == '.') return;
        cifre_.append(index == kCommaKey ? std::string_view(".") : caption);
        valore_da_ = cifre_.value();
        formatta1_mis();
    } else {
        // Hexadecimal and binary entry ignore the comma and show the keys verbatim, with "-" when
        // the buffer holds a minus.
        if (index == kCommaKey) return;
        cifre_.append(caption);
        show_keys(cifre_.minus() ? "-" : "", 0);
    }
}

void ConverterModel::click_chs() {
    key_click();
    valore_da_ = -valore_da_;
    formatta1_mis();
    // The buffer's sign follows the value: a minus is put in front when none leads, else the
    // leading one is removed.
    if (cifre_.empty() || cifre_.front() != '-') {
        cifre_.insert_minus();
    } else {
        cifre_.erase_front();
    }
}

void ConverterModel::click_cancuno() {
    key_click();
    cifre_.pop_back();
    valore_da_ = cifre_.value();
    if (entry_mode() == Entry::decimal) {
        formatta1_mis();
    } else {
        show_keys(cifre_.minus() ? "-" : "", 0);
    }
}

void ConverterModel::clear_input_and_result() {
    valore_da_ = 0;
    valore_a_ = 0;
    set_text(ControlId::num_da, "");
    set_text(ControlId::Num_a, "");
    cifre_.clear();
}

void ConverterModel::click_clx() {
    key_click();
    clear_input_and_result();
}

void ConverterModel::swap_units() {
    const int source_row = mis1_.selected;
    const int target_row = mis2_.selected;
    select_source(target_row);
    select_target(source_row);
}

void ConverterModel::click_x_y() {
    key_click();
    if (in_category(quantities::CategoryId::number_systems)) {
        swap_number_systems();
        return;
    }
    valore_a_ = 0;
    swap_units();
    set_text(ControlId::Label3, mis1_.text);
    set_text(ControlId::Label4, mis2_.text);
    click_calcola();
}

void ConverterModel::swap_number_systems() {
    using numbers::NumberSystem;
    const auto source = quantities::number_system_of(mis1_.text);
    const auto target = quantities::number_system_of(mis2_.text);
    if (!source || !target) {
        click_calcola();
        return;
    }
    // Equal systems leave everything untouched, with no calculation.
    if (*source == *target) return;
    // The display texts are taken before the swap, which empties the result display.
    const std::string input_text = num_da();
    const std::string result_text = num_a();
    // Decimal to hexadecimal, 255 shown as FF: the input becomes FF, the 255 moves to valore_a_,
    // and formatta2_mis shows it in the result display.
    if (*source == NumberSystem::decimal) {
        set_text(ControlId::num_da, result_text);
        swap_units();
        valore_a_ = valore_da_;
        valore_da_ = 0;
        if (*target == NumberSystem::hexadecimal) {
            formatta2_mis();
        } else {
            set_text(ControlId::Label4, mis2_.text);
        }
    } else if (*target == NumberSystem::decimal) {
        if (*source == NumberSystem::binary) set_text(ControlId::num_da, result_text);
        swap_units();
        valore_da_ = valore_a_;
        valore_a_ = 0;
        if (*source == NumberSystem::hexadecimal) set_text(ControlId::Num_a, input_text);
        formatta1_mis();
    } else {
        set_text(ControlId::num_da, result_text);
        swap_units();
        valore_da_ = *source == NumberSystem::hexadecimal ? valore_a_ : 0;
        valore_a_ = 0;
    }
    click_calcola();
}

}  // namespace vantile::core
