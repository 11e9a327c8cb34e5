#include "app/program.h"

#include <QFile>
#include <QLocale>
#include <exception>

#include "platform/default_sounds.h"
#include "platform/qt/data_directory.h"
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
    : directory_(platform::settings_directory()),
      settings_(directory_),
      sound_(directory_),
      model_(state_, clipboard_, sound_, launcher_, locale_separators()) {
    // Settings that cannot be read (a FIFO or a directory in the file's place, no permission)
    // leave the defaults, and the window says why once it is shown.
    try {
        state_ = shared::stored_program_state(settings_);
    } catch (const std::exception& error) {
        state_ = shared::default_program_state();
        model_.report_unread_settings(error.what());
    }
    model_.set_settings_store(&settings_);
    model_.set_window_placement(&placement_);
    // First start: the shipped sounds go beside the settings, never over the user's own. A sound
    // that cannot be put there stays silent, so the results are not looked at.
    platform::install_default_sounds(
        QFile::encodeName(platform::find_data_folder(QStringLiteral("sounds"))).toStdString(),
        directory_);

    model_.load();
    window_ = std::make_unique<ui::Form28>(model_);
    notes_ = std::make_unique<ui::QtNotesWindows>(state_, clipboard_, sound_, placement_,
                                                  note_files_, window_.get());
    window_->show();
    window_->activate();
    notes_->offer_leftover_backups();
}

}  // namespace vantile::app
