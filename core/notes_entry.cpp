#include "core/converter_model.h"

namespace vantile::core {

void ConverterModel::click_note() {
    give_focus_to_calcola();
    if (program_.suono_modo != 0) suono_tasto();
    program_.note_visibili = !program_.note_visibili;
}

}  // namespace vantile::core
