#pragma once

#include <string>

#include "platform/ports.h"

// The Qt Multimedia side of the desktop program's sounds, built as a module of its own
// (libvantile_sound.so) that the program opens the first time a sound plays, so that a session
// with sound off never maps the multimedia libraries. Program and module share this interface.
namespace vantile::platform {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays the sound file at `path`. Asynchronous: starts it and returns; a file started again
    // while it plays is heard again from its start. Synchronous: returns when the sound has ended
    // or failed, after at most its length; user input waits meanwhile. With no audio output,
    // nothing plays and nothing waits.
    virtual void play(const std::string& path, PlayMode mode) = 0;
    // Returns when every sound started has had its whole length to be heard: at most the length
    // of the last one. Nothing waits when nothing was played.
    virtual void finish() = 0;
};

// The module's one exported function: a new player, owned by the caller.
using CreateSoundPlayer = SoundPlayer*();
inline constexpr const char* kCreateSoundPlayerSymbol = "vantile_create_sound_player";
inline constexpr const char* kSoundModuleFileName = "libvantile_sound.so";

}  // namespace vantile::platform
