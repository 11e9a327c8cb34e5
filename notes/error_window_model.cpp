#include "notes/error_window_model.h"

#include "core/key_sound.h"
#include "i18n/notes_texts.h"

namespace vantile::notes {

namespace {

constexpr const char* kErrorSound = "ahi.wav";

}  // namespace

ErrorWindowModel::ErrorWindowModel(const core::ProgramState& program, platform::Sound& sound)
    : program_(program), sound_(sound) {}

std::string_view ErrorWindowModel::caption() const {
    return i18n::kForm10Caption;
}

std::string_view ErrorWindowModel::text() const {
    return i18n::kForm10Text;
}

std::string_view ErrorWindowModel::ok_text() const {
    return i18n::kForm10Ok;
}

void ErrorWindowModel::load() {
    sound_.play(kErrorSound, platform::PlayMode::synchronous);
}

void ErrorWindowModel::click_ok() {
    if (program_.suono_modo == 1) core::suono_tasto(program_, sound_);
    unloaded_ = true;
}

}  // namespace vantile::notes
