// The sound module: plays sound files with Qt Multimedia's QSoundEffect, a few effects per file.
#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/qt/sound_module/sound_player.h"
#include "platform/qt/sound_module/voice_pool.h"
#include "platform/qt/sound_module/wav_length.h"

namespace vantile::platform {

namespace {

// The wait for a sound whose length the file does not tell.
constexpr std::chrono::milliseconds kUnknownLength{5000};

// One QSoundEffect. It is busy from start() until it stops playing or fails to load; a start
// while the file still loads is queued by QSoundEffect and counts as busy too. `ended` is called
// whenever it stops being busy.
class EffectVoice : public Voice {
  public:
    EffectVoice(const std::string& path, std::function<void()> ended) : ended_(std::move(ended)) {
        effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        QObject::connect(&effect_, &QSoundEffect::playingChanged, &effect_, [this] {
            if (effect_.isPlaying()) {
                started_ = true;
            } else if (started_) {
                stop_being_busy();
            }
        });
        QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this] {
            if (effect_.status() == QSoundEffect::Error) stop_being_busy();
        });
    }

    void start() override {
        // QSoundEffect::play() does not restart an effect that plays; stopping it first does.
        effect_.stop();
        started_ = false;
        busy_ = true;
        effect_.play();
    }
    bool busy() const override { return busy_; }
    bool failed() const override { return effect_.status() == QSoundEffect::Error; }

  private:
    void stop_being_busy() {
        if (!busy_) return;
        busy_ = false;
        ended_();
    }

    // The effect goes first: its destructor stops it, which reaches the members above.
    std::function<void()> ended_;
    bool started_ = false;
    bool busy_ = false;
    QSoundEffect effect_;
};

class EffectPlayer : public SoundPlayer {
  public:
    EffectPlayer()
        : pool_([this](const std::string& path) {
              return std::make_unique<EffectVoice>(path, [this] { voice_ended(); });
          }) {}

    void play(const std::string& path, PlayMode mode) override {
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        pool_.play(path);
        const std::chrono::milliseconds length = length_of(path);
        heard_until_ = std::max(heard_until_, Clock::now() + length);
        if (mode == PlayMode::synchronous) {
            wait_until([this, &path] { return !pool_.busy(path); }, length);
        }
    }

    // QSoundEffect stops once the audio server has taken the last of a sound, before the server
    // has played it; a program that ended then would cut it off. So the end waits until every
    // sound started has had its whole length to be heard.
    void finish() override {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(heard_until_ - Clock::now());
        if (left.count() > 0) wait_until([] { return false; }, left);
    }

  private:
    static std::chrono::milliseconds length_of(const std::string& path) {
        return wav_length(path).value_or(kUnknownLength);
    }

    // Runs a local event loop, holding back user input so that no window handler runs meanwhile,
    // until `done` holds or `longest` has passed. A wait started meanwhile (a timer's sound)
    // runs inside this one, which goes on afterwards.
    void wait_until(const std::function<bool()>& done, std::chrono::milliseconds longest) {
        if (done()) return;
        QEventLoop loop;
        auto outer = std::exchange(waiting_, Wait{&loop, done});
        QTimer::singleShot(longest, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        waiting_ = std::move(outer);
        voice_ended();
    }

    void voice_ended() {
        if (waiting_.loop != nullptr && waiting_.done()) waiting_.loop->quit();
    }

    struct Wait {
        QEventLoop* loop = nullptr;
        std::function<bool()> done;
    };
    using Clock = std::chrono::steady_clock;
    Wait waiting_;
    Clock::time_point heard_until_;
    VoicePool pool_;  // destroyed first: its voices report their end to voice_ended()
};

}  // namespace

}  // namespace vantile::platform

extern "C" Q_DECL_EXPORT vantile::platform::SoundPlayer* vantile_create_sound_player() {
    return new vantile::platform::EffectPlayer();
}
