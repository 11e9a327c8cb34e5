#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/tool_window.h"
#include "platform/ports.h"
#include "shared/program_state.h"

namespace vantile::core {

// The about window Form15: the program's title and version and an O.K. button, the same in every
// language. Each time it becomes the active window it puts the converter window and then itself
// into the topmost band while the converter is kept on top, and into the normal band otherwise.
class AboutModel {
  public:
    static constexpr std::string_view kCaption = "Vantile";
    static constexpr shared::Rect kWindow{795, 2100, 4545, 3945};  // place and inner size

    AboutModel(const shared::ProgramState& program, platform::Sound& sound);

    void set_window_placement(platform::WindowPlacement* placement) { placement_ = placement; }

    // The converter's menu entry: loads the window when needed and asks the view to show it as
    // an ordinary window.
    void show_from_menu();
    void activate();
    void click_ok();
    // The window was closed through its frame.
    void unload() { loaded_ = false; }

    bool loaded() const { return loaded_; }
    const std::array<WindowControl, 3>& controls() const { return controls_; }
    const WindowControl& control(std::string_view name) const;
    bool take_show_request() { return std::exchange(show_requested_, false); }

  private:
    const shared::ProgramState& program_;
    platform::Sound& sound_;
    platform::WindowPlacement* placement_ = nullptr;
    std::array<WindowControl, 3> controls_;
    bool loaded_ = false;
    bool show_requested_ = false;
};

}  // namespace vantile::core
