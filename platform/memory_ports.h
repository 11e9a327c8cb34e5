#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"

// Ports that keep everything in memory: the command-line tool drives the converter with them,
// and tests read what the converter asked for.
namespace vantile::platform {

class MemoryClipboard : public Clipboard {
  public:
    void clear() override { text_.reset(); }
    void set_text(const std::string& text) override { text_ = text; }
    std::optional<std::string> text() const override { return text_; }
    void set(std::optional<std::string> text) { text_ = std::move(text); }

  private:
    std::optional<std::string> text_;
};

// Records each sound as "tasto.wav", "ahi.wav sync" or "beep".
class RecordingSound : public Sound {
  public:
    void play(std::string_view file_name, PlayMode mode) override {
        played.push_back(std::string(file_name) + (mode == PlayMode::synchronous ? " sync" : ""));
    }
    void beep() override { played.emplace_back("beep"); }

    std::vector<std::string> played;
};

class RecordingLauncher : public Launcher {
  public:
    void open_help(std::string_view document) override { help_opened.emplace_back(document); }
    void start_calculator() override { ++calculator_starts; }

    std::vector<std::string> help_opened;
    int calculator_starts = 0;
};

// Records each placement as "Form28 topmost" or "Form28 normal".
class RecordingWindowPlacement : public WindowPlacement {
  public:
    void place(std::string_view window, bool topmost) override {
        placed.push_back(std::string(window) + (topmost ? " topmost" : " normal"));
    }
    bool can_keep_on_top() const override { return keeps_on_top; }

    std::vector<std::string> placed;
    bool keeps_on_top = true;  // false: as on Wayland
};

}  // namespace vantile::platform
