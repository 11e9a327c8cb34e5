#include "platform/qt/qt_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace vantile::platform {

namespace {

bool has_ended(const QSoundEffect& effect) {
    return !effect.isPlaying() || effect.status() == QSoundEffect::Error;
}

// Runs a local event loop until the effect stops playing or fails to load, bounded in time.
// User input is held back so that no window handler runs while the sound plays.
void wait_until_ended(QSoundEffect& effect, int longest_wait_ms) {
    if (has_ended(effect)) return;
    QEventLoop loop;
    const auto quit_when_ended = [&] {
        if (has_ended(effect)) loop.quit();
    };
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, quit_when_ended);
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, quit_when_ended);
    QTimer::singleShot(longest_wait_ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

QtSound::QtSound(std::string directory) : directory_(std::move(directory)) {}

QtSound::~QtSound() = default;

QSoundEffect* QtSound::effect_for(const std::string& path) {
    auto& effect = effects_[path];
    // A file that failed to load is tried afresh: it may have been put in place since.
    if (effect && effect->status() == QSoundEffect::Error) effect.reset();
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    return effect.get();
}

void QtSound::play(std::string_view file_name, PlayMode mode) {
    const std::string path = directory_ + "/" + std::string(file_name);
    if (!QFileInfo(QString::fromStdString(path)).isFile()) return;
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    QSoundEffect* effect = effect_for(path);
    effect->play();
    if (mode == PlayMode::synchronous) wait_until_ended(*effect, kLongestWaitMs);
}

void QtSound::beep() {
    QApplication::beep();
}

}  // namespace vantile::platform
