/*
 * Tests the converter's keyboard handlers and clipboard buttons on the Italian fixture. A typed
 * character reaches the keypad only when it fits the source system; ',' is read as a point and
 * backspace deletes. Letters and key codes compute, copy, swap, paste, clear, close and open help.
 * Unit lists pass digit keys and C on, but not arrows or typed characters. Copy computes and puts
 * the value with a leading blank, or the displayed text for a number-system result; paste reads
 * only a point as the decimal separator.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/core/converter_fixture.h"
#include "tests/printable.h"

namespace vantile::core::testing {
namespace {

using KeyboardTest = ConverterTest;
using ClipboardTest = ConverterTest;

struct Typed {
    const char* source;  // a number system, or nullptr for Metro in the length category
    std::string characters;
    const char* cifre;
};

void PrintTo(const Typed& c, std::ostream* os) {
    *os << vantile::test_support::printable(c.characters) << " from "
        << (c.source != nullptr ? c.source : "Metro");
}

class TypedKeysTest : public ConverterTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedKeysTest, ReachTheKeypadByTheSourceSystem) {
    const Typed& c = GetParam();
    if (c.source == nullptr) {
        choose(kLength, "Metro", "Centimetro");
    } else {
        choose(kNumbers, c.source, "decimali");
    }
    type(c.characters);
    EXPECT_EQ(model.cifre(), c.cifre);
    // Every typed key, kept or dropped, leaves the focus on the compute button.
    EXPECT_EQ(model.focus(), ControlId::calcola);
}

// Hexadecimal letters are upper-cased and G is dropped. Binary keeps only 0 and 1, and a decimal
// source drops letters. A length value drops a second point and takes ',' as '.'. "\b" removes the
// last key, and 's' is dropped outside temperature.
INSTANTIATE_TEST_SUITE_P(
    KeyPressTable, TypedKeysTest,
    ::testing::Values(
        Typed{"esadecimali", "abcdef", "ABCDEF"}, Typed{"esadecimali", "ABCDEF", "ABCDEF"},
        Typed{"esadecimali", "fF", "FF"}, Typed{"esadecimali", "G", ""},
        Typed{"esadecimali", "c", "C"},  // a digit here, not the compute key
        Typed{"esadecimali", "09", "09"}, Typed{"binari", "5", ""}, Typed{"binari", "0123", "01"},
        Typed{"decimali", "a", ""}, Typed{nullptr, "12.5", "12.5"}, Typed{nullptr, "1..5", "1.5"},
        Typed{nullptr, "3,7", "3.7"}, Typed{nullptr, "1,.5", "1.5"}, Typed{nullptr, "12\b", "1"},
        Typed{nullptr, "s", ""}, Typed{nullptr, "zZ?", ""}));

TEST_F(KeyboardTest, ChangeOfSignKeyOnlyInTemperature) {
    choose(kTemperature, "Celsius", "Kelvin");
    // Both 's' and 'S' change the sign, so the second turns -5 back into 5.
    type("5s");
    EXPECT_EQ(model.valore_da(), -5);
    type("S");
    EXPECT_EQ(model.valore_da(), 5);
}

TEST_F(KeyboardTest, ComputeByCEnterAndSpace) {
    choose(kLength, "Metro", "Centimetro");
    // click_clx clears between rounds, so each compute code converts a fresh 2.
    for (const int code : {int{'c'}, 13, 32}) {
        model.click_clx();
        type("2");
        model.keypress_calcola(code);
        EXPECT_EQ(model.valore_a(), 200) << code;
        EXPECT_EQ(model.cifre(), "") << code;
    }
}

TEST_F(KeyboardTest, LettersForCopySwapAndPaste) {
    choose(kLength, "Metro", "Centimetro");
    // 'o' copies; the copied 300 shows that the compute ran first.
    type("3o");
    EXPECT_EQ(clipboard.text(), " 300");

    // 'x' swaps the units and converts the 3 still held as input, now from centimetres to metres.
    type("x");
    EXPECT_EQ(model.mis1().text, "Centimetro");
    EXPECT_EQ(model.valore_a(), 3 * 0.009999999776482582);

    clipboard.set("2.5");
    // Both 'p' and 'i' paste.
    type("p");
    EXPECT_EQ(model.valore_da(), 2.5);
    clipboard.set("4");
    type("i");
    EXPECT_EQ(model.valore_da(), 4);
}

TEST_F(KeyboardTest, DeleteClearsSilently) {
    program.suono_modo = 1;
    choose(kLength, "Metro", "Centimetro");
    // The keys 1, compute and 5 leave a result and a new keyed number for the key code below to
    // clear.
    type("1c5");
    // The sound log is emptied here, so only sounds from the key below would show up.
    sound.played.clear();
    model.keydown_calcola(46);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(model.valore_da(), 0);
    EXPECT_EQ(model.valore_a(), 0);
    EXPECT_EQ(model.num_da(), "");
    EXPECT_EQ(model.num_a(), "");
    EXPECT_EQ(model.cifre(), "");
}

TEST_F(KeyboardTest, EscapeClosesAndOtherKeysDoNothing) {
    type("7");
    // An unhandled key code leaves the keyed 7 and the window alone, while code 27 closes it.
    model.keydown_calcola(65);
    EXPECT_EQ(model.cifre(), "7");
    EXPECT_FALSE(model.closed());
    model.keydown_calcola(27);
    EXPECT_TRUE(model.closed());
}

TEST_F(KeyboardTest, F1OpensTheHelpOfTheLanguageAndAlwaysSaysYes) {
    const struct {
        const char* code;
        std::vector<std::string> documents;
    } cases[] = {
        {"it", {"vantile.html"}}, {"en", {"vant_en.html"}}, {"de", {"vant_en.html"}}, {"fr", {}}};
    for (const auto& c : cases) {
        program.lingua = c.code;
        launcher.help_opened.clear();
        sound.played.clear();
        model.keydown_calcola(112);
        EXPECT_EQ(launcher.help_opened, c.documents) << c.code;
        EXPECT_EQ(sound.played, std::vector<std::string>{"yes.wav"}) << c.code;
    }
}

TEST_F(KeyboardTest, UnitListDigitKeysReachTheKeypadInEveryEntryMode) {
    choose(kNumbers, "binari", "decimali");
    EXPECT_TRUE(model.keydown_mis2(53));   // "5"
    EXPECT_TRUE(model.keydown_mis1(101));  // numeric pad 5
    // Unlike a typed 5, which a binary source drops, both key-downs are entered.
    EXPECT_EQ(model.cifre(), "55");
    EXPECT_EQ(model.num_da(), "55");
    EXPECT_EQ(model.focus(), ControlId::calcola);
}

TEST_F(KeyboardTest, UnitListKeysComputeOnCAndLeaveTheArrows) {
    choose(kLength, "Metro", "Centimetro");
    type("4");
    // The arrow codes return false, leaving them to the list, and compute nothing; C returns true
    // and computes.
    EXPECT_FALSE(model.keydown_mis1(38));
    EXPECT_FALSE(model.keydown_mis2(40));
    EXPECT_EQ(model.valore_a(), 0);
    EXPECT_TRUE(model.keydown_mis1(67));
    EXPECT_EQ(model.valore_a(), 400);
}

TEST_F(KeyboardTest, CharactersTypedIntoAUnitListAreDropped) {
    choose(kLength, "Metro", "Centimetro");
    // Neither list enters or computes a typed character, but the focus still moves to the compute
    // button.
    model.keypress_mis1('5');
    model.keypress_mis2('c');
    EXPECT_EQ(model.cifre(), "");
    EXPECT_EQ(model.valore_a(), 0);
    EXPECT_EQ(model.focus(), ControlId::calcola);
}

TEST_F(ClipboardTest, CopyPutsTheGeneralNumberTextOfTheResult) {
    choose(kLength, "Metro", "Centimetro");
    press("1");
    // Copy computes first, as the result display shows, and puts the value with a leading blank
    // and no Italian separators.
    model.click_copia();
    EXPECT_EQ(clipboard.text(), " 100");
    EXPECT_EQ(model.num_a(), "100,00");
}

TEST_F(ClipboardTest, CopyWithoutUnitsPutsZero) {
    model.click_copia();
    EXPECT_EQ(clipboard.text(), " 0");
}

TEST_F(ClipboardTest, CopyOfAHexadecimalOrBinaryTargetPutsTheDisplayedText) {
    choose(kNumbers, "decimali", "esadecimali");
    press("255");
    // Copy computes the keyed 255 and puts the displayed "FF", since valore_a stays 0 for number
    // systems.
    model.click_copia();
    EXPECT_EQ(clipboard.text(), "FF");
    choose(kNumbers, "decimali", "binari");
    press("5");
    model.click_copia();
    EXPECT_EQ(clipboard.text(), "101");
}

TEST_F(ClipboardTest, PasteReadsOnlyAPointAsDecimalSeparator) {
    // Reading stops at the first character that cannot continue a number, so "1,5" gives 1 and
    // "abc" 0; a leading blank and an exponent are read.
    const struct {
        const char* text;
        double value;
        const char* shown;
    } cases[] = {{"1,5", 1, "1,00E+00"},
                 {"1.5", 1.5, "1,50"},
                 {"abc", 0, "0,00"},
                 {" 100", 100, "100,00"},
                 {"-2.5e3", -2500, "-2.500,00"}};
    choose(kLength, "Metro", "Centimetro");
    for (const auto& c : cases) {
        // The 9 keyed before each paste shows that the paste replaces the keyed number and empties
        // the digits.
        press("9");
        clipboard.set(c.text);
        model.click_incolla();
        EXPECT_EQ(model.valore_da(), c.value) << c.text;
        EXPECT_EQ(model.num_da(), c.shown) << c.text;
        EXPECT_EQ(model.cifre(), "") << c.text;
    }
}

TEST_F(ClipboardTest, PasteKeepsTheResultDisplayForADecimalSource) {
    choose(kLength, "Metro", "Centimetro");
    press("1");
    model.click_calcola();
    clipboard.set("2");
    // A paste into a decimal source changes the input but neither recomputes nor clears the shown
    // result.
    model.click_incolla();
    EXPECT_EQ(model.num_a(), "100,00");
    EXPECT_EQ(model.valore_a(), 100);
}

TEST_F(ClipboardTest, PasteIntoAHexadecimalSourceShowsTheTextAsItIs) {
    choose(kNumbers, "esadecimali", "decimali");
    clipboard.set("FF");
    model.click_incolla();
    model.click_calcola();
    press("1");
    clipboard.set("  1A");
    // Into a hexadecimal source the pasted text is shown as it is and the result is emptied, while
    // the keyed "1" stays in cifre.
    model.click_incolla();
    EXPECT_EQ(model.num_da(), "  1A");
    EXPECT_EQ(model.num_a(), "");
    EXPECT_EQ(model.valore_a(), 0);
    EXPECT_EQ(model.cifre(), "1");
}

TEST_F(ClipboardTest, EmptyClipboardChangesNothingInAnyLanguage) {
    for (const char* code : {"it", "en", "de"}) {
        model.click_lingua(code);
        choose(kTemperature, "Celsius", "Kelvin");
        press("12");
        // std::nullopt is a clipboard with no text; the paste then leaves the value, digits and
        // display as keyed.
        clipboard.set(std::nullopt);
        model.click_incolla();
        EXPECT_EQ(model.valore_da(), 12) << code;
        EXPECT_EQ(model.cifre(), "12") << code;
        EXPECT_EQ(model.num_da(), "12,") << code;
        // The clear lets each language's round key 12 from an empty buffer.
        model.click_clx();
    }
}

TEST_F(ClipboardTest, CopiedResultPastesBackAsTheSameNumber) {
    choose(kLength, "Pollice", "Metro");
    press("7");
    model.click_copia();
    const double copied = model.valore_a();
    choose(kLength, "Metro", "Pollice");
    model.click_incolla();
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the copied text only has to read
    // back to nearly the same double.
    EXPECT_DOUBLE_EQ(model.valore_da(), copied);
}

}  // namespace
}  // namespace vantile::core::testing
