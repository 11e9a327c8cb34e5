/*
 * Checks which sounds each sound mode plays for the model's actions, as recorded in sound.played.
 * Key-like actions and category-like actions have separate sounds per mode. Values outside the
 * known modes play nothing. The sound menu plays a sample of the mode it sets and moves the check
 * mark, and loading a window ticks the stored mode without playing anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

using Sounds = std::vector<std::string>;

struct ModeSounds {
    std::int16_t mode;
    // Key sounds are played for keypad keys, compute and unit clicks; category sounds for category
    // clicks and the exit.
    Sounds key;       // a keypad key, a compute, a unit click
    Sounds category;  // a category click, the exit
};

void PrintTo(const ModeSounds& c, std::ostream* os) {
    *os << "sound mode " << c.mode;
}

class SoundModeTest : public ConverterTest, public ::testing::WithParamInterface<ModeSounds> {
  protected:
    // Clears the recording, calls the given member handler on the model, and returns only the
    // sounds that handler played.
    Sounds after(void (ConverterModel::*handler)()) {
        sound.played.clear();
        (model.*handler)();
        return sound.played;
    }
};

TEST_P(SoundModeTest, EachActionSoundsByMode) {
    const ModeSounds& c = GetParam();
    // The mode is set on program directly, so the model reads it at each action. Modes 7 and -1
    // show that unknown values are silent.
    program.suono_modo = c.mode;
    sound.played.clear();
    choose_category(kLength);
    EXPECT_EQ(sound.played, c.category);
    sound.played.clear();
    choose_source("Metro");
    EXPECT_EQ(sound.played, c.key);
    sound.played.clear();
    press("1");
    EXPECT_EQ(sound.played, c.key);
    for (const auto handler : {&ConverterModel::click_calcola, &ConverterModel::click_dec,
                               &ConverterModel::click_clx, &ConverterModel::click_cancuno,
                               &ConverterModel::click_incolla, &ConverterModel::click_chs}) {
        EXPECT_EQ(after(handler), c.key);
    }
    EXPECT_EQ(after(&ConverterModel::click_esci), c.category);
}

// Mode 1 plays tasto.wav for keys and yes.wav for categories and the exit, mode 2 plays a beep for
// both, and the other modes play nothing.
INSTANTIATE_TEST_SUITE_P(Modes, SoundModeTest,
                         ::testing::Values(ModeSounds{0, {}, {}},
                                           ModeSounds{1, {"tasto.wav"}, {"yes.wav"}},
                                           ModeSounds{2, {"beep"}, {"beep"}}, ModeSounds{7, {}, {}},
                                           ModeSounds{-1, {}, {}}));

// The swap selects both units through their handlers, then computes: four clicks in all.
TEST_F(ConverterTest, SwapClicksForItselfBothSelectionsAndTheCompute) {
    program.suono_modo = 1;
    choose(kLength, "Metro", "Centimetro");
    sound.played.clear();
    // The swap plays one click for itself, one for each unit selection and one for the compute:
    // four in all.
    model.click_x_y();
    EXPECT_EQ(sound.played, Sounds(4, "tasto.wav"));
}

TEST_F(ConverterTest, KeysThatCloseOrClearAreSilent) {
    program.suono_modo = 1;
    // Even in mode 1 these two key codes play nothing, and afterwards the window is closed.
    model.keydown_calcola(46);
    model.keydown_calcola(27);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(model.closed());
}

TEST_F(ConverterTest, SoundMenuPlaysASampleOfTheChosenMode) {
    const struct {
        std::int16_t mode;
        ControlId checked;
        Sounds sample;
    } cases[] = {{1, ControlId::suo1, {"tasto.wav"}},
                 {2, ControlId::suo, {"beep"}},
                 {0, ControlId::suo2, {}}};
    for (const auto& c : cases) {
        sound.played.clear();
        // Each menu click stores the mode, plays a sample of it, and ticks exactly one of the
        // three entries.
        model.click_suono(c.mode);
        EXPECT_EQ(program.suono_modo, c.mode);
        EXPECT_EQ(sound.played, c.sample) << design_of(c.checked).name;
        for (const ControlId entry : {ControlId::suo1, ControlId::suo, ControlId::suo2}) {
            EXPECT_EQ(model.control(entry).checked, entry == c.checked) << design_of(entry).name;
        }
    }
}

TEST(SoundCheckMarks, LoadTicksTheEntryOfTheStoredMode) {
    const struct {
        std::int16_t mode;
        ControlId checked;
    } cases[] = {
        {0, ControlId::suo2}, {1, ControlId::suo1}, {2, ControlId::suo}, {7, ControlId::suo2}};
    for (const auto& c : cases) {
        const MemoryConverter window({".", ","}, shared::ProgramState{"it", c.mode});
        for (const ControlId entry : {ControlId::suo1, ControlId::suo, ControlId::suo2}) {
            EXPECT_EQ(window.model.control(entry).checked, entry == c.checked)
                << c.mode << " " << design_of(entry).name;
        }
        // Loading ticks the entry without playing a sample.
        EXPECT_TRUE(window.sound.played.empty());
    }
}

}  // namespace
}  // namespace vantile::core::testing
