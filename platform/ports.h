#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Side effects leave the converter model through these small interfaces. The desktop program
// wires the Qt/Linux implementations; tests and vantile-cli use recording fakes.
namespace vantile::platform {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void set_text(const std::string& text) = 0;
    // The clipboard's plain text, or nothing when it offers no text.
    virtual std::optional<std::string> text() const = 0;
};

enum class PlayMode { asynchronous, synchronous };

class Sound {
  public:
    virtual ~Sound() = default;
    // Plays a sound file of the settings directory by its name ("tasto.wav"). A missing or
    // unplayable file, or no audio device, is silent.
    virtual void play(std::string_view file_name, PlayMode mode) = 0;
    virtual void beep() = 0;
};

// The two remembered settings. Reading a missing record gives the empty text or 0.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string load_language() = 0;
    virtual std::int16_t load_sound_mode() = 0;
    virtual void save_language(std::string_view code) = 0;
    virtual void save_sound_mode(std::int16_t mode) = 0;
};

// Starts other programs: the help viewer and a calculator. Failures are ignored by callers.
class Launcher {
  public:
    virtual ~Launcher() = default;
    // Opens a help document of the program's data folder ("vantile.html") in the desktop's viewer.
    virtual void open_help(std::string_view document) = 0;
    // Starts a calculator program, not waited for; nothing is reported when none starts.
    virtual void start_calculator() = 0;
};

// Moves the program's windows between the topmost band and the normal one. A window is named by
// its type name ("Form28", "Form15", ...); it keeps its current place and size and is shown
// without being activated. A window that is not loaded is left alone.
class WindowPlacement {
  public:
    virtual ~WindowPlacement() = default;
    virtual void place(std::string_view window, bool topmost) = 0;
    // False where the windowing system lets no program keep its window above the others
    // (Wayland): there the always-on-top entry cannot do what it says.
    virtual bool can_keep_on_top() const { return true; }
};

}  // namespace vantile::platform
