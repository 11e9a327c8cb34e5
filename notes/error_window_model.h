#pragma once

#include <string_view>

#include "platform/ports.h"
#include "shared/program_state.h"
#include "shared/rect.h"

namespace vantile::notes {

// The file error window (Form10): red, "Impossibile aprire il File !" in every language. It plays
// "ahi.wav" synchronously when it loads, whatever the sound mode, and shows once the sound has
// ended.
class ErrorWindowModel {
  public:
    static constexpr shared::Rect kWindowRect{810, 3420, 2655, 930};
    static constexpr int kBackgroundRgb = 0xFF0000;
    static constexpr shared::Rect kLabelRect{0, 120, 2655, 255};
    static constexpr shared::Rect kOkRect{960, 480, 495, 375};

    ErrorWindowModel(const shared::ProgramState& program, platform::Sound& sound);

    std::string_view caption() const;
    std::string_view text() const;
    std::string_view ok_text() const;

    // Before the window shows.
    void load();
    // The key click only in sound mode 1; the window then unloads.
    void click_ok();
    bool unloaded() const { return unloaded_; }

  private:
    const shared::ProgramState& program_;
    platform::Sound& sound_;
    bool unloaded_ = false;
};

}  // namespace vantile::notes
