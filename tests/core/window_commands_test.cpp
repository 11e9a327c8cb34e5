/*
 * Checks the converter's window commands: piano keeps Form28 on top, ingombro gives a compact
 * height, and further entries start the calculator, show keyboard help, open help and open the
 * about window. The tests also check the sound each command plays, or its silence. The fixture
 * sets a RecordingWindowPlacement on the model in its constructor. That double records each
 * placement as a window name with its band, so tests can compare the calls in order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

using Strings = std::vector<std::string>;

class WindowCommandsTest : public ConverterTest {
  protected:
    WindowCommandsTest() { model.set_window_placement(&placement); }

    platform::RecordingWindowPlacement placement;
};

// Each piano click flips the menu check and program.primo_piano together, placing Form28 topmost
// and then normal. In sound mode 1 neither click plays a sound.
TEST_F(WindowCommandsTest, PianoTwiceGoesOnTopAndBackWithTheFlagInStep) {
    program.suono_modo = 1;
    model.click_piano();
    EXPECT_TRUE(model.control(ControlId::piano).checked);
    EXPECT_TRUE(program.primo_piano);
    model.click_piano();
    EXPECT_FALSE(model.control(ControlId::piano).checked);
    EXPECT_FALSE(program.primo_piano);
    EXPECT_EQ(placement.placed, (Strings{"Form28 topmost", "Form28 normal"}));
    EXPECT_TRUE(sound.played.empty());
}

// Where no window can be kept on top (Wayland), the entry stays in the menu but cannot be chosen,
// in every language.
TEST_F(WindowCommandsTest, PianoCanBeChosenOnlyWhereAWindowCanBeKeptOnTop) {
    EXPECT_TRUE(model.control(ControlId::piano).enabled);
    // Swapping in a placement that cannot keep windows on top disables the entry. The check is
    // repeated after each language change, where the entry must stay disabled and visible.
    platform::RecordingWindowPlacement wayland;
    wayland.keeps_on_top = false;
    model.set_window_placement(&wayland);
    for (const char* language : {"it", "en", "de"}) {
        model.click_lingua(language);
        EXPECT_FALSE(model.control(ControlId::piano).enabled) << language;
        EXPECT_TRUE(model.control(ControlId::piano).visible) << language;
    }
}

// The about window keeps the converter in the band that piano chose, and itself above it.
TEST_F(WindowCommandsTest, AboutActivationFollowsPiano) {
    // The first activation happens before piano. After piano, an activation places Form28 and then
    // Form15 topmost; after a second piano click, both are placed normal.
    model.click_vant();
    model.form15().activate();
    model.click_piano();
    placement.placed.clear();
    model.form15().activate();
    EXPECT_EQ(placement.placed, (Strings{"Form28 topmost", "Form15 topmost"}));
    model.click_piano();
    placement.placed.clear();
    model.form15().activate();
    EXPECT_EQ(placement.placed, (Strings{"Form28 normal", "Form15 normal"}));
}

// Ingombro shrinks the window from 5835 to 630 twips and back, and compatto follows each change.
TEST_F(WindowCommandsTest, IngombroTwiceShrinksAndRestores) {
    EXPECT_EQ(model.window_height(), 5835);
    EXPECT_EQ(model.controls_height(), kForm28Rect.height);
    model.click_ingombro();
    EXPECT_EQ(model.window_height(), 630);
    // Shorter than the caption and the menu bar: no controls show.
    EXPECT_EQ(model.controls_height(), 0);
    EXPECT_TRUE(model.compatto());
    model.click_ingombro();
    EXPECT_EQ(model.window_height(), 5835);
    EXPECT_EQ(model.controls_height(), kForm28Rect.height);
    EXPECT_FALSE(model.compatto());
}

// A sound mode and what an ingombro click plays in it: nothing in modes 0 and 5, the key click in
// mode 1, a system beep in mode 2.
struct ModeSound {
    std::int16_t mode;
    Strings key_click;
};

void PrintTo(const ModeSound& c, std::ostream* os) {
    *os << "sound mode " << c.mode;
}

class WindowCommandSoundTest : public WindowCommandsTest,
                               public ::testing::WithParamInterface<ModeSound> {};

// Only ingombro plays the mode's key click; piano, calculator, keyboard help and about stay silent
// in every mode.
TEST_P(WindowCommandSoundTest, IngombroClicksAndTheOtherCommandsAreSilent) {
    program.suono_modo = GetParam().mode;
    model.click_ingombro();
    EXPECT_EQ(sound.played, GetParam().key_click);
    sound.played.clear();
    model.click_piano();
    model.click_calcolatrice();
    model.click_tastiera();
    model.click_vant();
    EXPECT_TRUE(sound.played.empty());
}

// Help says yes in every mode, the system-beep mode included.
TEST_P(WindowCommandSoundTest, GermanHelpOpensTheEnglishDocumentWithYes) {
    // German has no help document of its own here, so the launcher is asked for the English
    // vant_en.html.
    program.suono_modo = GetParam().mode;
    model.click_lingua("de");
    sound.played.clear();
    model.apri_guida();
    EXPECT_EQ(sound.played, Strings{"yes.wav"});
    EXPECT_EQ(launcher.help_opened, Strings{"vant_en.html"});
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowCommandSoundTest,
                         ::testing::Values(ModeSound{0, {}}, ModeSound{1, {"tasto.wav"}},
                                           ModeSound{2, {"beep"}}, ModeSound{5, {}}));

// Starting the calculator counts one launch and changes neither display nor any window placement.
TEST_F(WindowCommandsTest, CalcolatriceStartsACalculatorAndLeavesTheConversionAlone) {
    choose(kLength, "Metro", "Centimetro");
    press("12");
    model.click_calcola();
    const std::string input = model.num_da();
    const std::string result = model.num_a();
    model.click_calcolatrice();
    EXPECT_EQ(launcher.calculator_starts, 1);
    EXPECT_EQ(model.num_da(), input);
    EXPECT_EQ(model.num_a(), result);
    EXPECT_TRUE(placement.placed.empty());
}

// The window is loaded but not activated yet, so no control has the focus: only the keyboard
// help hands it to calcola.
TEST_F(WindowCommandsTest, OnlyTheKeyboardHelpMovesTheFocus) {
    // Piano, ingombro, calculator and about each leave the focus unset.
    model.click_piano();
    model.click_ingombro();
    model.click_calcolatrice();
    model.click_vant();
    EXPECT_EQ(model.focus(), std::nullopt);
    model.click_tastiera();
    EXPECT_EQ(model.focus(), ControlId::calcola);
}

}  // namespace
}  // namespace vantile::core::testing
