/*
 * Supplies the file error window's fixed texts, plays the error sound when it loads, and marks the
 * window unloaded when OK is clicked.
 */
#include "notes/error_window_model.h"

#include "i18n/notes_texts.h"
#include "shared/key_sound.h"

namespace vantile::notes {

namespace {

constexpr const char* kErrorSound = "ahi.wav";

}  // namespace

ErrorWindowModel::ErrorWindowModel(const shared::ProgramState& program, platform::Sound& sound)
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
    if (program_.suono_modo == 1) shared::suono_tasto(program_, sound_);
    // Nothing in this class clears the flag again, so each window model closes only once.
    unloaded_ = true;
}

}  // namespace vantile::notes
