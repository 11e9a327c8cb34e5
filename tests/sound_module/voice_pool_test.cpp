/*
 * Tests VoicePool against a fake device whose voices share their state with the test through
 * shared pointers. Because of that sharing, the test can end a voice, mark it failed, or see it
 * destroyed after the pool has taken ownership. The fixture gives the pool a factory that records
 * every voice it makes in FakeDevice::voices, in creation order. The tests then read how many
 * voices each file got and how often each voice was started. The parameterised case checks that
 * rapid plays of one file spread over kVoicesPerFile voices and then restart the voice started
 * longest ago.
 */
#include "platform/qt/sound_module/voice_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vantile::platform {
namespace {

// A fake audio device: its voices count their starts and play until the test ends them.
struct FakeDevice {
    // Shared by one FakeVoice and the test. The voice writes starts and busy, the test writes busy
    // and failed, and alive turns false when the pool destroys the voice.
    struct State {
        std::string path;
        int starts = 0;
        bool busy = false;
        bool failed = false;
        bool alive = true;
    };
    std::vector<std::shared_ptr<State>> voices;  // in the order they were made

    // Sums the starts of every voice ever made, including voices the pool has since destroyed,
    // because each state outlives its voice.
    int plays() const {
        int total = 0;
        for (const auto& voice : voices) total += voice->starts;
        return total;
    }
};

// A started voice stays busy until the test clears busy; nothing in it ends playback by itself.
class FakeVoice : public Voice {
  public:
    explicit FakeVoice(std::shared_ptr<FakeDevice::State> state) : state_(std::move(state)) {}
    ~FakeVoice() override { state_->alive = false; }
    void start() override {
        ++state_->starts;
        state_->busy = true;
    }
    bool busy() const override { return state_->busy; }
    bool failed() const override { return state_->failed; }

  private:
    std::shared_ptr<FakeDevice::State> state_;
};

class VoicePoolTest : public ::testing::Test {
  protected:
    FakeDevice device;
    // The pool's voice factory. Each call makes a fresh state, records it on the device and hands
    // the pool a voice holding its own reference to that state. The pool is declared after device,
    // so it is built after device and destroyed before it.
    VoicePool pool{[this](const std::string& path) {
        auto state = std::make_shared<FakeDevice::State>();
        state->path = path;
        device.voices.push_back(state);
        return std::make_unique<FakeVoice>(state);
    }};
};

// One burst of plays of a single file in which no voice ever ends, with the starts expected on
// each voice in creation order.
struct QuickClicks {
    const char* name;
    int clicks;
    std::vector<int> starts_per_voice;  // the voice started longest ago starts again
};

void PrintTo(const QuickClicks& clicks, std::ostream* out) {
    *out << clicks.name;
}

class QuickClicksTest : public VoicePoolTest, public ::testing::WithParamInterface<QuickClicks> {};

// Every voice stays busy, so past eight plays the pool restarts voices in turn. Nine clicks
// restart the first voice, giving {2,1,...}. Twenty-five clicks are three full rounds of eight
// plus one, giving {4,3,...,3}.
TEST_P(QuickClicksTest, EveryClickIsPlayedWhileTheEarlierOnesStillPlay) {
    for (int i = 0; i < GetParam().clicks; ++i) pool.play("tasto.wav");
    EXPECT_EQ(device.plays(), GetParam().clicks);
    std::vector<int> starts;
    for (const auto& voice : device.voices) starts.push_back(voice->starts);
    EXPECT_EQ(starts, GetParam().starts_per_voice);
}

// The expected starts per voice are written out for eight voices per file.
static_assert(VoicePool::kVoicesPerFile == 8);

INSTANTIATE_TEST_SUITE_P(
    VoicePool, QuickClicksTest,
    ::testing::Values(QuickClicks{"OneClick", 1, {1}},
                      QuickClicks{"AsManyAsVoices", 8, {1, 1, 1, 1, 1, 1, 1, 1}},
                      QuickClicks{"OneMoreThanVoices", 9, {2, 1, 1, 1, 1, 1, 1, 1}},
                      QuickClicks{"TenDigitsTyped", 10, {2, 2, 1, 1, 1, 1, 1, 1}},
                      QuickClicks{"KeyRepeatOf25", 25, {4, 3, 3, 3, 3, 3, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the only voice reports not busy, the next play restarts it instead of making a second
// voice.
TEST_F(VoicePoolTest, AVoiceThatHasEndedIsUsedAgain) {
    pool.play("tasto.wav");
    device.voices[0]->busy = false;
    pool.play("tasto.wav");
    ASSERT_EQ(device.voices.size(), 1u);
    EXPECT_EQ(device.voices[0]->starts, 2);
}

// Eight busy tasto.wav voices neither delay yes.wav nor lend it one of theirs. It gets a ninth
// voice of its own, and no tasto.wav voice is started twice.
TEST_F(VoicePoolTest, EachFileHasVoicesOfItsOwn) {
    constexpr std::size_t kClicks = VoicePool::kVoicesPerFile;
    for (std::size_t i = 0; i < kClicks; ++i) pool.play("tasto.wav");
    pool.play("yes.wav");
    ASSERT_EQ(device.voices.size(), kClicks + 1);
    EXPECT_EQ(device.voices[kClicks]->path, "yes.wav");
    for (std::size_t i = 0; i < kClicks; ++i) EXPECT_EQ(device.voices[i]->starts, 1) << i;
}

// A voice that is idle and failed is destroyed, which its destructor shows by setting alive to
// false. A new voice is then made for the same path and started.
TEST_F(VoicePoolTest, AVoiceThatFailedToLoadIsDroppedAndTheFileTriedAfresh) {
    pool.play("ahi.wav");
    device.voices[0]->busy = false;
    device.voices[0]->failed = true;
    pool.play("ahi.wav");
    ASSERT_EQ(device.voices.size(), 2u);
    EXPECT_FALSE(device.voices[0]->alive);
    EXPECT_EQ(device.voices[1]->starts, 1);
}

// A file with no voices is not busy. tasto.wav stays busy until both of its voices have ended,
// whatever the yes.wav voice is doing.
TEST_F(VoicePoolTest, AFileIsBusyWhileAnyOfItsVoicesPlays) {
    EXPECT_FALSE(pool.busy("tasto.wav"));
    pool.play("tasto.wav");
    pool.play("tasto.wav");
    pool.play("yes.wav");
    device.voices[0]->busy = false;
    EXPECT_TRUE(pool.busy("tasto.wav"));
    device.voices[1]->busy = false;
    EXPECT_FALSE(pool.busy("tasto.wav"));
    EXPECT_TRUE(pool.busy("yes.wav"));
}

}  // namespace
}  // namespace vantile::platform
