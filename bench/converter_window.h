#pragma once

#include "core/converter_model.h"
#include "platform/memory_ports.h"

namespace vantile::bench {

// A loaded, silent converter window in Italian with Italian separators, as the program starts.
struct ConverterWindow {
    ConverterWindow() {
        model.load();
        model.activate();
    }

    // Picks a category by its button index and units by their rows.
    void choose(int category_index, int source_row, int target_row) {
        model.click_option3(category_index);
        model.dropdown_mis1();
        model.click_mis1(source_row);
        model.dropdown_mis2();
        model.click_mis2(target_row);
    }

    core::ProgramState program{"it"};
    platform::MemoryClipboard clipboard;
    platform::RecordingSound sound;
    platform::RecordingLauncher launcher;
    core::ConverterModel model{program, clipboard, sound, launcher, {".", ","}};
};

}  // namespace vantile::bench
