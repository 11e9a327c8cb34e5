#pragma once

#include <cstdint>
#include <string>

namespace vantile::core {

// What all windows of the program share.
struct ProgramState {
    std::string lingua;           // "it", "en", "de"; any other code keeps built-in texts
    std::int16_t suono_modo = 0;  // 0 no sound, 1 own sound files, 2 system beep
    bool primo_piano = false;     // the main window is kept on top
    bool note_visibili = false;   // the notes window is shown
    std::string title = "vantile";
};

}  // namespace vantile::core
