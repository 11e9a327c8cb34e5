#pragma once

#include "core/program_state.h"
#include "platform/ports.h"

namespace vantile::core {

// The key click of the sound mode: "tasto.wav" with mode 1, the beep with mode 2, else nothing.
inline void suono_tasto(const ProgramState& program, platform::Sound& sound) {
    if (program.suono_modo == kOwnSounds) sound.play("tasto.wav", platform::PlayMode::asynchronous);
    if (program.suono_modo == kSystemBeep) sound.beep();
}

}  // namespace vantile::core
