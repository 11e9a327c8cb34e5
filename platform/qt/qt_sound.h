#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ports.h"

class QSoundEffect;

namespace vantile::platform {

// Plays the sound files of one directory with Qt Multimedia. Nothing touches the audio device
// before the first sound. A missing or unplayable file, or a machine without an audio output,
// stays silent. Needs a QApplication.
class QtSound : public Sound {
  public:
    explicit QtSound(std::string directory);
    ~QtSound() override;

    // Asynchronous: starts the sound and returns. Synchronous: returns when the sound has ended
    // or failed, after at most kLongestWaitMs; user input waits meanwhile.
    void play(std::string_view file_name, PlayMode mode) override;
    void beep() override;

    static constexpr int kLongestWaitMs = 5000;

  private:
    QSoundEffect* effect_for(const std::string& path);

    std::string directory_;
    // One effect per file, created on its first play and kept loaded for the next one.
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace vantile::platform
