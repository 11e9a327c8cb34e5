#pragma once

#include "core/memory_converter.h"

namespace vantile::bench {

// A loaded, silent converter window in Italian with Italian separators, as the program starts.
struct ConverterWindow : core::MemoryConverter {
    ConverterWindow() { model.activate(); }

    // Picks a category by its button index and units by their rows.
    void choose(int category_index, int source_row, int target_row) {
        model.click_option3(category_index);
        model.dropdown_mis1();
        model.click_mis1(source_row);
        model.dropdown_mis2();
        model.click_mis2(target_row);
    }
};

}  // namespace vantile::bench
