/*
 * Builds and drives the keyboard-help window's model: designed_controls makes the four controls
 * afresh on each load, with both key lists already written out, and load picks which list shows by
 * the program's language. show_from_menu loads only when the window is not loaded, so the shrink
 * state survives between menu uses until EXIT or unload clears loaded_.
 */
#include "core/keyboard_help_model.h"

#include <stdexcept>

#include "i18n/keyboard_help_texts.h"
#include "i18n/language.h"
#include "shared/key_sound.h"

namespace vantile::core {

namespace {

// Every line: the function, a tab, the key, carriage return and line feed.
template <std::size_t N>
std::string key_list_text(const std::array<i18n::KeyListLine, N>& lines) {
    std::string text;
    for (const auto& line : lines) {
        // Lines end in "\r\n", so the last line also ends with a break.
        text.append(line.function).append("\t").append(line.key).append("\r\n");
    }
    return text;
}

std::array<WindowControl, 4> designed_controls() {
    return {{
        {"Command1", "EXIT", {360, 45, 855, 255}},
        {"Command2", "", {1320, 45, 160, 195}},
        {"Text1", key_list_text(i18n::kItalianKeyList), {0, 360, 1575, 1845}},
        {"Text2", key_list_text(i18n::kEnglishKeyList), {0, 360, 1575, 1845}, false},
    }};
}

}  // namespace

KeyboardHelpModel::KeyboardHelpModel(const shared::ProgramState& program, platform::Sound& sound)
    : program_(program), sound_(sound), controls_(designed_controls()) {}

const WindowControl& KeyboardHelpModel::control(std::string_view name) const {
    for (const WindowControl& control : controls_) {
        if (control.name == name) return control;
    }
    throw std::out_of_range("no control " + std::string(name));
}

WindowControl& KeyboardHelpModel::control_to_change(std::string_view name) {
    // Reuses the const search; the cast only removes the const that as_const added, so an unknown
    // name throws the same out_of_range.
    return const_cast<WindowControl&>(std::as_const(*this).control(name));
}

// A new load starts from the window as designed, not shrunk: the shrink flag always matches the
// height the window shows.
void KeyboardHelpModel::load() {
    controls_ = designed_controls();
    ridotto_ = 0;
    height_ = kFullHeight;
    // An unknown language code skips this, keeping the designed choice: Text1 shown, Text2 hidden.
    if (const auto language = i18n::language_of(program_.lingua)) {
        const bool italian = i18n::row_of(*language).key_list == i18n::Language::italian;
        control_to_change("Text1").visible = italian;
        control_to_change("Text2").visible = !italian;
    }
    loaded_ = true;
}

void KeyboardHelpModel::show_from_menu() {
    if (!loaded_) load();
    left_ = kLeft;
    top_ = kTop;
    show_requested_ = true;
}

void KeyboardHelpModel::click_command1() {
    suono_tasto(program_, sound_);
    // Only marks the window unloaded; the next menu use rebuilds its controls and restores full
    // height.
    loaded_ = false;
    main_activation_requested_ = true;
}

void KeyboardHelpModel::click_command2() {
    suono_tasto(program_, sound_);
    // Toggles: from full (ridotto_ 0) the height becomes 630 and ridotto_ -1; a second click gives
    // back 2655 and 0.
    height_ = ridotto_ == 0 ? kReducedHeight : kFullHeight;
    ridotto_ = ridotto_ == 0 ? -1 : 0;
    main_activation_requested_ = true;
}

}  // namespace vantile::core
