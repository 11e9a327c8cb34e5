/*
 * Checks the keyboard help window (form32) and the about window (form15) that the main model
 * opens. Loading a window places it and queues one show request. The help window's buttons shrink,
 * restore or unload it, and each queues one activation of the main window, taken through
 * take_main_activation. The help window picks its key list from the language at load. Button
 * sounds follow program.suono_modo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

using Strings = std::vector<std::string>;

// Compared exactly: each line holds a caption, a tab and its keys, and ends with CR LF.
constexpr const char* kItalianKeys =
    "0,1..9\t0,1..9\r\n"
    ",\t. o ,\r\n"
    "CaS\ts or S\r\n"
    "<-----\t<-----\r\n"
    "x_y\tx\r\n"
    "Incolla\ti o p\r\n"
    "Copia\to\r\n"
    "Calcola\tc\r\n"
    "Can\tCanc (Del)\r\n"
    "Exit\tEsc\r\n"
    "Guida\tF1\r\n";

constexpr const char* kEnglishKeys =
    "0,1..9\t0,1..9\r\n"
    ",\t. or ,\r\n"
    "Chs\ts or S\r\n"
    "<-----\t<-----\r\n"
    "x_y\tx\r\n"
    "Paste\tp or i\r\n"
    "Copy\to\r\n"
    "Calcola\tc\r\n"
    "Clx\tCanc (Del)\r\n"
    "Exit\tEsc\r\n"
    "Help\tF1\r\n";

using ToolWindowTest = ConverterTest;

TEST_F(ToolWindowTest, KeyboardHelpHoldsBothKeyListsExactly) {
    model.click_tastiera();
    const KeyboardHelpModel& help = model.form32();
    // Both lists are always filled; only their visibility depends on the language.
    EXPECT_EQ(help.control("Text1").text, kItalianKeys);
    EXPECT_EQ(help.control("Text2").text, kEnglishKeys);
    EXPECT_EQ(help.control("Command1").text, "EXIT");
    EXPECT_EQ(help.control("Command2").text, "");
}

// Only Italian and the unknown "fr" show the Italian list; English and German show the English
// one. Each load is closed by Command1 before the next case.
TEST_F(ToolWindowTest, KeyboardHelpShowsTheListOfTheLanguageItWasLoadedIn) {
    const struct {
        const char* code;
        bool italian_shown;
        bool english_shown;
    } cases[] = {
        {"it", true, false}, {"en", false, true}, {"de", false, true}, {"fr", true, false}};
    for (const auto& c : cases) {
        program.lingua = c.code;
        model.click_tastiera();
        EXPECT_EQ(model.form32().control("Text1").visible, c.italian_shown) << c.code;
        EXPECT_EQ(model.form32().control("Text2").visible, c.english_shown) << c.code;
        model.form32().click_command1();
    }
}

// The list is chosen at load, so a later language switch and another click leave the Italian list
// showing.
TEST_F(ToolWindowTest, KeyboardHelpKeepsItsListThroughALanguageChange) {
    model.click_tastiera();
    model.click_lingua("en");
    model.click_tastiera();
    EXPECT_TRUE(model.form32().control("Text1").visible);
    EXPECT_FALSE(model.form32().control("Text2").visible);
}

// The position and height are the fixed values given here. The show request is taken once, and the
// focus returns to the compute button.
TEST_F(ToolWindowTest, TastieraPlacesTheWindowAndAsksOnceToShowIt) {
    model.click_tastiera();
    KeyboardHelpModel& help = model.form32();
    EXPECT_TRUE(help.loaded());
    EXPECT_EQ(help.left(), 4775);
    EXPECT_EQ(help.top(), 900);
    EXPECT_EQ(help.height(), 2655);
    EXPECT_TRUE(help.take_show_request());
    EXPECT_FALSE(help.take_show_request());
    EXPECT_EQ(model.focus(), ControlId::calcola);
}

// Command2 toggles between a height of 630 and the full 2655. Each press asks to activate the main
// window and plays a key click in mode 1.
TEST_F(ToolWindowTest, ShrinkButtonTwiceShrinksAndRestoresWithKeyClicks) {
    program.suono_modo = 1;
    model.click_tastiera();
    KeyboardHelpModel& help = model.form32();
    help.click_command2();
    EXPECT_EQ(help.height(), 630);
    EXPECT_TRUE(help.ridotto());
    EXPECT_TRUE(help.take_main_activation());
    help.click_command2();
    EXPECT_EQ(help.height(), 2655);
    EXPECT_FALSE(help.ridotto());
    EXPECT_TRUE(help.take_main_activation());
    EXPECT_EQ(sound.played, (Strings{"tasto.wav", "tasto.wav"}));
}

// A shrunk window that is closed comes back at full height, not shrunk.
TEST_F(ToolWindowTest, ExitUnloadsAndTheNextLoadStartsAtFullHeight) {
    // Command1 unloads with a beep in mode 2 and asks to activate the main window. Loading again
    // clears the shrunk state.
    program.suono_modo = 2;
    model.click_tastiera();
    KeyboardHelpModel& help = model.form32();
    help.click_command2();
    sound.played.clear();
    help.click_command1();
    EXPECT_FALSE(help.loaded());
    EXPECT_TRUE(help.take_main_activation());
    EXPECT_EQ(sound.played, Strings{"beep"});
    model.click_tastiera();
    EXPECT_FALSE(help.ridotto());
    EXPECT_EQ(help.height(), 2655);
}

// No mode is set here, so both buttons run under the fixture's starting mode and play nothing.
TEST_F(ToolWindowTest, KeyboardHelpButtonsAreSilentInModeZero) {
    model.click_tastiera();
    model.form32().click_command2();
    model.form32().click_command1();
    EXPECT_TRUE(sound.played.empty());
}

// The about texts stay Italian after the switch to German. Opening the window plays nothing, and
// only ok plays a key click as it unloads the window.
TEST_F(ToolWindowTest, AboutShowsItsTextsAndOkUnloadsWithAKeyClick) {
    program.suono_modo = 1;
    model.click_lingua("de");
    sound.played.clear();
    model.click_vant();
    AboutModel& about = model.form15();
    EXPECT_TRUE(about.loaded());
    EXPECT_TRUE(about.take_show_request());
    EXPECT_EQ(about.control("Label1").text, "Vantile - Convertitore di misure");
    EXPECT_EQ(about.control("Label2").text, "Versione 5.10 - 1997 (32 bit)");
    EXPECT_EQ(about.control("ok").text, "O.K.");
    EXPECT_TRUE(sound.played.empty());
    about.click_ok();
    EXPECT_FALSE(about.loaded());
    EXPECT_EQ(sound.played, Strings{"tasto.wav"});
}

}  // namespace
}  // namespace vantile::core::testing
