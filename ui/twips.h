#pragma once

namespace vantile::ui {

// A design length in twips as logical pixels: divided by 15 and rounded to the nearest integer,
// halves to even. Qt applies the screen's scale factor to logical pixels.
int twips_to_pixels(int twips);

}  // namespace vantile::ui
