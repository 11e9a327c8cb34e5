#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/converter_model.h"
#include "runtime/display_text.h"
#include "runtime/general_number_text.h"

// Rendering the input and result values into the two displays.
namespace vantile::core {

namespace {

constexpr std::string_view kKeyedPattern = "#,###.";
constexpr std::string_view kKeyedPositiveScientific = "0.00E+0#";
constexpr std::string_view kKeyedOtherScientific = "0.00E-0#";

bool valid_decimals(int decimals) {
    return decimals >= 0 && decimals <= 9;
}

}  // namespace

// A value beyond the range of a double has no digits to show: the too-large text stands instead.
std::string ConverterModel::display_text(double value) const {
    return runtime::display_text(value, num_decimali_, separators_).value_or(testo_eccesso_);
}

void ConverterModel::formatta2_mis() {
    if (valore_a_ == 0) {
        set_text(ControlId::Num_a, "");
        return;
    }
    if (!valid_decimals(num_decimali_)) return;
    set_text(ControlId::Num_a, display_text(valore_a_));
}

void ConverterModel::formatta_mis() {
    if (valid_decimals(num_decimali_)) set_text(ControlId::num_da, display_text(valore_da_));
    cifre_.clear();
}

void ConverterModel::formatta1_mis() {
    if (!std::isfinite(valore_da_)) {
        set_text(ControlId::num_da, testo_eccesso_);
        return;
    }
    if (runtime::general_number_text(valore_da_).size() < 18) {
        // The whole part of a value between -1 and 0 is zero, which carries no sign of its own.
        std::string whole_part = valore_da_ < 0 && std::trunc(valore_da_) == 0 ? "-" : "";
        whole_part += runtime::format_pattern(std::trunc(valore_da_), kKeyedPattern, separators_);
        const std::size_t point = cifre_.point();
        show_keys(std::move(whole_part), point == std::string::npos ? point : point + 1);
    } else {
        const auto pattern = valore_da_ > 0 ? kKeyedPositiveScientific : kKeyedOtherScientific;
        set_text(ControlId::num_da, runtime::format_pattern(valore_da_, pattern, separators_));
    }
}

// Shows `prefix` followed by the keys from position `from` on (none for npos). When the display
// still holds what this wrote last with the same prefix, only the keys from the first one that
// changed since are rewritten, so that keying and backspacing cost the same however long the
// number is.
void ConverterModel::show_keys(std::string prefix, std::size_t from) {
    const std::string_view keys = cifre_.keys();
    const std::string_view shown = from < keys.size() ? keys.substr(from) : std::string_view();
    const bool same_start = shown_keys_ && shown_keys_->display_writes == display_writes_ &&
                            shown_keys_->buffer_rewrites == cifre_.rewrites() &&
                            shown_keys_->from == from && shown_keys_->prefix == prefix;
    if (same_start) {
        const std::size_t unchanged = cifre_.unchanged() > from ? cifre_.unchanged() - from : 0;
        const std::size_t kept = std::min(shown_keys_->count, unchanged);
        std::string& text = control_to_change(ControlId::num_da).text;
        text.resize(prefix.size() + kept);
        text.append(shown.substr(kept));
    } else {
        std::string text = prefix;
        text += shown;
        set_text(ControlId::num_da, std::move(text));
    }
    cifre_.mark();
    shown_keys_ =
        ShownKeys{std::move(prefix), from, shown.size(), cifre_.rewrites(), display_writes_};
}

void ConverterModel::click_dec() {
    key_click();
    attesa_dec_ = 1;
}

bool ConverterModel::take_decimals_key(int index) {
    if (attesa_dec_ != 1) return false;
    attesa_dec_ = 0;
    if (index == kCommaKey) return true;
    // The digit keys give 0 to 9; the letter keys read as no number, 0.
    num_decimali_ = index < kCommaKey ? index : 0;
    formatta_mis();
    formatta2_mis();
    return true;
}

}  // namespace vantile::core
