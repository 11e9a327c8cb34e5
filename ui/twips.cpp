/*
 * Gives the UI code the core's conversion from design twips to logical pixels.
 */
#include "ui/twips.h"

#include "core/twips.h"

namespace vantile::ui {

int twips_to_pixels(int twips) {
    return core::twips_to_pixels(twips);
}

}  // namespace vantile::ui
