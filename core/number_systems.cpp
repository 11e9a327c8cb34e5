/*
 * Converts the entry between the number systems named by the two unit lists, choosing a branch for
 * each source and target pair. Decimal input comes from valore_da_, while hexadecimal and binary
 * input is read from the num_da text. Results go to Num_a either as text or through formatta2_mis
 * from valore_a_. Zero or non-positive input shows testo_invito_ in num_da, and results beyond
 * kLargestValue or the binary length limits show testo_eccesso_.
 */
#include "numbers/number_systems.h"

#include "core/converter_model.h"

// The number-systems category: whole numbers between decimal, hexadecimal and binary.
namespace vantile::core {

namespace {

// Longest binary text shown, in digits: a longer or missing result shows testo_eccesso_ instead.
constexpr std::size_t kLongestBinaryFromDecimal = 32;
constexpr std::size_t kLongestBinaryFromHexadecimal = 33;

}  // namespace

void ConverterModel::numeri() {
    using numbers::NumberSystem;
    const auto source = numbers::number_system_of(mis1_.text);
    const auto target = numbers::number_system_of(mis2_.text);
    // A list text that names no number system leaves every display as it is.
    if (!source || !target) return;

    const auto show_result_or_too_long = [this](const std::optional<std::string>& result,
                                                std::size_t longest) {
        const bool fits = result && result->size() <= longest;
        set_text("Num_a", fits ? *result : testo_eccesso_);
    };

    if (*source == NumberSystem::decimal) {
        if (*target == NumberSystem::binary) {
            // Zero or negative input gets the invite in num_da and no result; for example -5 never
            // reaches write_in_base.
            if (valore_da_ <= 0) {
                set_text("num_da", testo_invito_);
                return;
            }
            const auto result = numbers::write_in_base(valore_da_, 2, digits_);
            valore_a_ = 0;
            cifre_.clear();
            formatta_mis();
            show_result_or_too_long(result, kLongestBinaryFromDecimal);
        } else if (*target == NumberSystem::hexadecimal) {
            formatta1_mis();
            // The excess check comes before the sign check, so a too-large value shows
            // testo_eccesso_ in Num_a rather than the invite.
            if (valore_da_ > numbers::kLargestValue) {
                set_text("Num_a", testo_eccesso_);
                return;
            }
            if (valore_da_ <= 0) {
                set_text("num_da", testo_invito_);
                return;
            }
            set_text("Num_a", numbers::write_in_base(valore_da_, 16, digits_).value_or(""));
            cifre_.clear();
            formatta_mis();
        } else {
            formatta1_mis();
            valore_a_ = valore_da_;
            cifre_.clear();
            formatta2_mis();
        }
        return;
    }

    const int base = *source == NumberSystem::hexadecimal ? 16 : 2;
    // Same system on both sides: the text is copied unchanged; for binary both values are zeroed
    // as well.
    if (*source == *target) {
        if (*source == NumberSystem::binary) {
            valore_da_ = 0;
            valore_a_ = 0;
        }
        set_text("Num_a", num_da());
        cifre_.clear();
        return;
    }
    // Both non-decimal sources are read from the num_da text in base 16 or 2, not from valore_da_.
    const double v = numbers::read_in_base(num_da(), base);
    if (*source == NumberSystem::hexadecimal) {
        if (v == 0) {
            set_text("num_da", testo_invito_);
            return;
        }
        if (*target == NumberSystem::decimal) {
            valore_a_ = v;
            cifre_.clear();
            if (v > numbers::kLargestValue) {
                set_text("Num_a", testo_eccesso_);
            } else {
                formatta2_mis();
            }
        } else {
            const auto result = numbers::write_in_base(v, 2, digits_);
            valore_a_ = 0;
            cifre_.clear();
            valore_da_ = 0;
            show_result_or_too_long(result, kLongestBinaryFromHexadecimal);
        }
        return;
    }
    // Binary source.
    if (v > numbers::kLargestValue) {
        // A binary value over the limit is refused before the zero test, whichever the target.
        set_text("Num_a", testo_eccesso_);
        return;
    }
    if (*target == NumberSystem::decimal) {
        if (v == 0) {
            set_text("num_da", testo_invito_);
            return;
        }
        valore_a_ = v;
        cifre_.clear();
        valore_da_ = 0;
        formatta2_mis();
    } else {
        valore_a_ = v;
        if (v == 0) {
            set_text("num_da", testo_invito_);
            return;
        }
        set_text("Num_a", numbers::write_in_base(v, 16, digits_).value_or(""));
        cifre_.clear();
        valore_da_ = 0;
    }
}

}  // namespace vantile::core
