#include "core/converter_model.h"
#include "numbers/number_systems.h"
#include "quantities/number_system_units.h"

// The number-systems category: whole numbers between decimal, hexadecimal and binary. The
// conversion itself is numbers::convert_number; this routine decides what the window shows.
namespace vantile::core {

void ConverterModel::numeri() {
    using numbers::NumberSystem;
    using Outcome = numbers::NumberConversion::Outcome;
    const auto source = quantities::number_system_of(mis1_.text);
    const auto target = quantities::number_system_of(mis2_.text);
    if (!source || !target) return;

    // A decimal source is read from its value alone, not from the display's text.
    const auto result = numbers::convert_number(valore_da_, num_da(), *source, *target);
    if (result.outcome == Outcome::no_number) {
        set_text(ControlId::num_da, testo_invito_);
        return;
    }
    const bool too_large = result.outcome == Outcome::too_large;
    // A decimal input going to decimal, or too large for hexadecimal, is shown in its keyed
    // form; one converted to hexadecimal is shown formatted below instead, so writing the keyed
    // form first would only be written over.
    if (*source == NumberSystem::decimal &&
        (*target == NumberSystem::decimal || (too_large && *target == NumberSystem::hexadecimal))) {
        formatta1_mis();
    }
    // Binary digits read as too large, and a decimal value too large for hexadecimal, leave the
    // input and its keys as they are.
    if (too_large && (*source == NumberSystem::binary || *target == NumberSystem::hexadecimal)) {
        set_text(ControlId::Num_a, testo_eccesso_);
        return;
    }

    cifre_.clear();
    // The value read stays only for a decimal result and for binary digits; a binary result
    // lives as the text of the result display alone.
    valore_a_ =
        *target == NumberSystem::decimal || *source == NumberSystem::binary ? result.value : 0;
    if (*source != NumberSystem::decimal &&
        (*source == NumberSystem::binary || *target == NumberSystem::binary)) {
        valore_da_ = 0;
    }
    if (*target == NumberSystem::decimal) {
        if (too_large) {
            set_text(ControlId::Num_a, testo_eccesso_);
        } else {
            formatta2_mis();
        }
        return;
    }
    if (*source == NumberSystem::decimal) formatta_mis();
    set_text(ControlId::Num_a, too_large ? testo_eccesso_ : result.digits);
}

}  // namespace vantile::core
