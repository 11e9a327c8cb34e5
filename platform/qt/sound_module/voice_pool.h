#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantile::platform {

// One loaded sound file that plays on the audio device.
class Voice {
  public:
    virtual ~Voice() = default;
    // Starts the sound from its beginning, cutting it short when it still plays.
    virtual void start() = 0;
    // True from start() until the sound has played to its end or failed.
    virtual bool busy() const = 0;
    // True when the file could not be loaded.
    virtual bool failed() const = 0;
};

// A few voices per sound file, so that a sound started again while it still plays is heard again
// without cutting the one that plays: a free voice of the file plays it; while the file has fewer
// than kVoicesPerFile voices a new one is made; past that, the voice started longest ago starts
// again. A voice whose file failed to load is dropped, so the file is tried afresh next time.
class VoicePool {
  public:
    using MakeVoice = std::function<std::unique_ptr<Voice>(const std::string& path)>;
    // A voice stays busy for its file's length and the audio server's buffering, about 0.4 s for
    // the shipped key click: eight voices keep up with keys 50 ms apart.
    static constexpr std::size_t kVoicesPerFile = 8;

    explicit VoicePool(MakeVoice make_voice);

    // Starts the sound of `path` on one of its voices and returns that voice.
    Voice& play(const std::string& path);
    // Whether a voice of `path` is busy.
    bool busy(const std::string& path) const;

  private:
    struct Slot {
        std::unique_ptr<Voice> voice;
        std::uint64_t started = 0;  // the order of the last start, for the longest-ago choice
    };
    Slot& slot_for(std::vector<Slot>& slots, const std::string& path);

    MakeVoice make_voice_;
    std::map<std::string, std::vector<Slot>> files_;
    std::uint64_t starts_ = 0;
};

}  // namespace vantile::platform
