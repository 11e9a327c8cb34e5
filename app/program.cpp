#include "app/program.h"

#include <QLocale>

#include "platform/settings_directory.h"

namespace vantile::app {

namespace {

// The user's separators, as the locale of the environment gives them (LC_ALL, LC_NUMERIC, LANG).
runtime::Separators locale_separators() {
    const QLocale locale = QLocale::system();
    return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

}  // namespace

Program::Program()
    : directory_(platform::dir_windows()),
      settings_(directory_),
      sound_(directory_),
      model_(state_, clipboard_, sound_, launcher_, locale_separators()) {
    state_.lingua = settings_.load_language();
    if (state_.lingua.empty()) state_.lingua = "it";
    state_.suono_modo = settings_.load_sound_mode();
    model_.set_settings_store(&settings_);

    model_.load();
    window_ = std::make_unique<ui::Form28>(model_);
    window_->show();
    window_->activate();
}

}  // namespace vantile::app
