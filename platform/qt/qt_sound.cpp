/*
 * Plays the sound files of one directory through a player that a sound module makes, the module
 * being searched along its paths in order on first use. The player is looked for at most once,
 * even when loading fails, and later calls reuse the result; finish reaches only a player that was
 * made.
 */
#include "platform/qt/qt_sound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>
#include <utility>

namespace vantile::platform {

namespace {

// Opens the first of `paths` that loads and makes its player; the library stays loaded for the
// rest of the run. Nothing when none loads.
std::unique_ptr<SoundPlayer> load_player(const QStringList& paths) {
    for (const QString& path : paths) {
        // Paths with no file are skipped without a message; only a file that fails to load or
        // lacks the symbol is reported.
        if (!QFileInfo(path).isFile()) continue;
        QLibrary library(path);
        const auto create =
            reinterpret_cast<CreateSoundPlayer*>(library.resolve(kCreateSoundPlayerSymbol));
        if (create != nullptr) return std::unique_ptr<SoundPlayer>(create());
        std::fprintf(stderr, "vantile: %s\n", qPrintable(library.errorString()));
    }
    std::fprintf(stderr, "vantile: no sound module (%s): sounds stay silent\n",
                 qPrintable(paths.join(QStringLiteral(", "))));
    return nullptr;
}

}  // namespace

QStringList sound_module_paths() {
    const QDir program_dir(QCoreApplication::applicationDirPath());
    const QString file = QString::fromLatin1(kSoundModuleFileName);
    return {program_dir.filePath(file),
            QDir::cleanPath(program_dir.filePath(
                QStringLiteral(VANTILE_SOUND_MODULE_RELATIVE_DIR "/") + file))};
}

QtSound::QtSound(std::string directory, QStringList module_paths)
    : directory_(std::move(directory)), module_paths_(std::move(module_paths)) {}

QtSound::~QtSound() = default;

SoundPlayer* QtSound::player() {
    // std::exchange sets module_tried_ and yields its old value, so a failed load is never retried
    // and its message is printed once.
    if (!std::exchange(module_tried_, true)) player_ = load_player(module_paths_);
    return player_.get();
}

void QtSound::play(std::string_view file_name, PlayMode mode) {
    const std::string path = directory_ + "/" + std::string(file_name);
    // A missing sound file returns before player() is called, so it never causes the module to
    // load.
    if (!QFileInfo(QString::fromStdString(path)).isFile()) return;
    if (SoundPlayer* sound_player = player()) sound_player->play(path, mode);
}

void QtSound::beep() {
    QApplication::beep();
}

void QtSound::finish() {
    if (player_) player_->finish();
}

}  // namespace vantile::platform
