/*
 * Toggles the shared notes-visible flag after focusing calcola, with a click unless silent.
 */
#include "core/converter_model.h"

namespace vantile::core {

void ConverterModel::click_note() {
    give_focus_to_calcola();
    if (program_.suono_modo != kNoSound) suono_tasto();
    program_.note_visibili = !program_.note_visibili;
}

}  // namespace vantile::core
