#pragma once

namespace vantile::shared {

// Position and size in twips. A label with width 0 sizes itself to its text.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace vantile::shared
