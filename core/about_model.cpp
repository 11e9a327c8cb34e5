/*
 * Implements the about window model. It builds the window's three fixed controls, finds a control
 * by name, and turns the menu, activation and O.K. events into load and show flags, a key click
 * and band placement.
 */
#include "core/about_model.h"

#include <stdexcept>
#include <string>

#include "shared/key_sound.h"

namespace vantile::core {

AboutModel::AboutModel(const shared::ProgramState& program, platform::Sound& sound)
    : program_(program),
      sound_(sound),
      controls_{{
          {"Label1", "Vantile - Convertitore di misure", {120, 120, 4455, 495}},
          {"Label2", "Versione 5.10 - 1997 (32 bit)", {0, 600, 4575, 255}},
          {"ok", "O.K.", {1680, 3360, 1095, 375}},
      }} {}

const WindowControl& AboutModel::control(std::string_view name) const {
    for (const WindowControl& control : controls_) {
        if (control.name == name) return control;
    }
    // An unknown name throws std::out_of_range rather than returning a default control.
    throw std::out_of_range("no control " + std::string(name));
}

void AboutModel::show_from_menu() {
    loaded_ = true;
    show_requested_ = true;
}

void AboutModel::activate() {
    // Without a placement port, activation moves neither window.
    if (placement_ == nullptr) return;
    placement_->place("Form28", program_.primo_piano);
    placement_->place("Form15", program_.primo_piano);
}

void AboutModel::click_ok() {
    suono_tasto(program_, sound_);
    loaded_ = false;
}

}  // namespace vantile::core
