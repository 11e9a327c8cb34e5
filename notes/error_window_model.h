#pragma once

#include <string_view>

#include "core/form_design.h"
#include "core/program_state.h"
#include "platform/ports.h"

namespace vantile::notes {

// The file error window (Form10): red, "Impossibile aprire il File !" in every language. It plays
// "ahi.wav" synchronously when it loads, whatever the sound mode, and shows once the sound has
// ended.
class ErrorWindowModel {
  public:
    static constexpr core::Rect kWindowRect{810, 3420, 2655, 930};
    static constexpr int kBackgroundRgb = 0xFF0000;
    static constexpr core::Rect kLabelRect{0, 120, 2655, 255};
    static constexpr core::Rect kOkRect{960, 480, 495, 375};

    ErrorWindowModel(const core::ProgramState& program, platform::Sound& sound);

    std::string_view caption() const;
    std::string_view text() const;
    std::string_view ok_text() const;

    // Before the window shows.
    void load();
    // The key click only in sound mode 1; the window then unloads.
    void click_ok();
    bool unloaded() const { return unloaded_; }

  private:
    const core::ProgramState& program_;
    platform::Sound& sound_;
    bool unloaded_ = false;
};

}  // namespace vantile::notes
