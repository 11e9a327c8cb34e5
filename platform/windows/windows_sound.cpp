/*
 * Plays sound files from the folder given at construction, blocking or not as the caller asks, and
 * sounds the system's OK beep.
 */
#include "platform/windows/windows_sound.h"

#include <windows.h>
// mmsystem.h needs the types of windows.h.
#include <mmsystem.h>

#include "platform/windows/system_names.h"

namespace vantile::platform {

void WindowsSound::play(std::string_view file_name, PlayMode mode) {
    const std::wstring path = windows::wide_name(directory_ + "\\" + std::string(file_name));
    // SND_SYNC returns only when the sound has ended; SND_ASYNC returns at once.
    const DWORD timing = mode == PlayMode::synchronous ? SND_SYNC : SND_ASYNC;
    PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_NODEFAULT | timing);
}

void WindowsSound::beep() {
    MessageBeep(MB_OK);
}

}  // namespace vantile::platform
