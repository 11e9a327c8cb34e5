#pragma once

#include "platform/ports.h"
#include "shared/program_state.h"

namespace vantile::shared {

// The key click of the sound mode: "tasto.wav" with mode 1, the beep with mode 2, else nothing.
inline void suono_tasto(const ProgramState& program, platform::Sound& sound) {
    if (program.suono_modo == kOwnSounds) sound.play("tasto.wav", platform::PlayMode::asynchronous);
    if (program.suono_modo == kSystemBeep) sound.beep();
}

}  // namespace vantile::shared
