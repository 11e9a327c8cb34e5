#pragma once

#include <QStringList>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ports.h"
#include "platform/qt/sound_module/sound_player.h"

namespace vantile::platform {

// The sound module's places, in the order they are tried: beside the program (its build tree),
// then the program's private library folder relative to the program (an installed program).
// Needs a QCoreApplication.
QStringList sound_module_paths();

// Plays the sound files of one directory. The Qt Multimedia part lives in the sound module, which
// is opened the first time a sound file is played, so nothing of it is loaded before. A missing
// module (said once on stderr), a missing or unplayable file, or a machine without an audio output
// stays silent. Needs a QApplication.
class QtSound : public Sound {
  public:
    explicit QtSound(std::string directory, QStringList module_paths = sound_module_paths());
    ~QtSound() override;

    // Asynchronous: starts the sound and returns; a sound started again while it plays is heard
    // again. Synchronous: returns when the sound has ended or failed, after at most its length;
    // user input waits meanwhile.
    void play(std::string_view file_name, PlayMode mode) override;
    void beep() override;
    // Returns when every sound started has had its whole length to be heard, at most the length
    // of the last one; for the program's end, so that its last sound is heard whole.
    void finish();

  private:
    SoundPlayer* player();

    std::string directory_;
    QStringList module_paths_;
    bool module_tried_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

}  // namespace vantile::platform
