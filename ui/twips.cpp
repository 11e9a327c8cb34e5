#include "ui/twips.h"

#include <cmath>

namespace vantile::ui {

// std::lrint rounds in the default floating-point mode, to nearest with halves to even.
int twips_to_pixels(int twips) {
    return static_cast<int>(std::lrint(twips / 15.0));
}

}  // namespace vantile::ui
