/*
 * Toggles whether the notes are visible, with a key click.
 */
#include "core/converter_model.h"

namespace vantile::core {

void ConverterModel::click_note() {
    key_click();
    program_.note_visibili = !program_.note_visibili;
}

}  // namespace vantile::core
