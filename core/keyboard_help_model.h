#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/tool_window.h"
#include "platform/ports.h"
#include "shared/program_state.h"

namespace vantile::core {

// The keyboard-help window Form32: the keyboard shortcuts in two text boxes, Text1 in Italian and
// Text2 in English, one of them shown by the language at load time. The window keeps its key
// list until it is unloaded. It can shrink to its caption and buttons (Command2) and is closed
// with EXIT (Command1); both hand the activation back to the converter window.
class KeyboardHelpModel {
  public:
    static constexpr std::string_view kCaption = "Tastiera";
    static constexpr int kInnerWidth = 1590;
    static constexpr int kInnerHeight = 2250;
    static constexpr int kFullHeight = 2655;  // the inner height plus caption and border
    static constexpr int kReducedHeight = 630;
    static constexpr int kLeft = 4775;  // where the menu entry puts it
    static constexpr int kTop = 900;

    KeyboardHelpModel(const shared::ProgramState& program, platform::Sound& sound);

    // The converter's menu entry: loads the window when needed, puts it at 4775, 900 and asks
    // the view to show it above all windows without activating it.
    void show_from_menu();

    void click_command1();  // EXIT
    void click_command2();  // shrink or restore
    // The window was closed through its frame.
    void unload() { loaded_ = false; }

    bool loaded() const { return loaded_; }
    bool ridotto() const { return ridotto_ != 0; }
    int left() const { return left_; }
    int top() const { return top_; }
    int height() const { return height_; }
    // The height inside the frame: the window's height less its caption and border.
    int inner_height() const { return std::max(0, height_ - (kFullHeight - kInnerHeight)); }
    const std::array<WindowControl, 4>& controls() const { return controls_; }
    const WindowControl& control(std::string_view name) const;

    // One-shot requests for the view: show the window on top; activate the converter window.
    bool take_show_request() { return std::exchange(show_requested_, false); }
    bool take_main_activation() { return std::exchange(main_activation_requested_, false); }

  private:
    void load();
    WindowControl& control_to_change(std::string_view name);

    const shared::ProgramState& program_;
    platform::Sound& sound_;
    std::array<WindowControl, 4> controls_;
    bool loaded_ = false;
    std::int16_t ridotto_ = 0;
    int left_ = kLeft;
    int top_ = kTop;
    int height_ = kFullHeight;
    bool show_requested_ = false;
    bool main_activation_requested_ = false;
};

}  // namespace vantile::core
