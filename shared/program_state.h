#pragma once

#include <cstdint>
#include <string>

#include "i18n/language.h"
#include "platform/ports.h"

namespace vantile::shared {

// The three sound modes of the sound menu, as the settings store them.
enum SoundMode : std::int16_t {
    kNoSound = 0,
    kOwnSounds = 1,   // the program's own sound files
    kSystemBeep = 2,  // the system's beep
};

// What all windows of the program share.
struct ProgramState {
    std::string lingua;                  // "it", "en", "de"; any other code keeps built-in texts
    std::int16_t suono_modo = kNoSound;  // a SoundMode; any other number plays nothing
    bool primo_piano = false;            // the main window is kept on top
    bool note_visibili = false;          // the notes window is shown
    std::string title = "vantile";
};

// The state the program starts with when nothing is stored.
inline ProgramState default_program_state() {
    ProgramState state;
    state.lingua = i18n::kDefaultLanguageCode;
    return state;
}

// The state the program starts with: the stored language and sound mode, and the default
// language when none is stored yet. What the store throws is passed on.
inline ProgramState stored_program_state(platform::SettingsStore& settings) {
    ProgramState state = default_program_state();
    if (std::string stored = settings.load_language(); !stored.empty()) state.lingua = stored;
    state.suono_modo = settings.load_sound_mode();
    return state;
}

}  // namespace vantile::shared
