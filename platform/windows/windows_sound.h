#pragma once

#include <string>

#include "platform/ports.h"

namespace vantile::platform {

// Plays the sound files of the settings directory with PlaySoundW and the system's beep with
// MessageBeep. A missing file plays nothing: the system's default sound is not played instead.
class WindowsSound : public Sound {
  public:
    explicit WindowsSound(std::string directory) : directory_(std::move(directory)) {}
    void play(std::string_view file_name, PlayMode mode) override;
    void beep() override;

  private:
    std::string directory_;
};

}  // namespace vantile::platform
