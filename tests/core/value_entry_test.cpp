/*
 * Checks how keyed input builds the model's entry buffer (cifre), the value read from it
 * (valore_da) and the input display (num_da), and how change of sign, backspace, clear and swap
 * act on them. The comma key is stored as '.' in the buffer and shown as ',' in num_da. A decimal
 * value is shown with a trailing comma, so 7 appears as "7,". Two parameterized suites feed tables
 * of keys or pasted inputs through the ConverterTest fixture; the other tests each run one
 * sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

using ValueEntryTest = ConverterTest;

// One keyed case: the keys pressed, then the expected buffer, read value and input display.
struct Keyed {
    const char* keys;
    const char* cifre;
    double valore_da;
    const char* shown;
};

// Names a case by its keys in gtest's failure output.
void PrintTo(const Keyed& c, std::ostream* os) {
    *os << "keys " << c.keys;
}

class KeyedEntryTest : public ConverterTest, public ::testing::WithParamInterface<Keyed> {};

TEST_P(KeyedEntryTest, BufferValueAndDisplay) {
    const Keyed& c = GetParam();
    press(c.keys);
    EXPECT_EQ(model.cifre(), c.cifre);
    EXPECT_EQ(model.valore_da(), c.valore_da);
    EXPECT_EQ(model.num_da(), c.shown);
}

// A comma right after another is dropped, so "1,,5" buffers "1.5". A later second comma stays in
// the buffer, but the value reads only up to it, so "1,5,2" reads 1.5. A lone comma reads 0.
// Leading zeros stay in the buffer but not on screen, so "007" reads 7 and shows "7,".
INSTANTIATE_TEST_SUITE_P(DecimalEntry, KeyedEntryTest,
                         ::testing::Values(Keyed{"1,,5", "1.5", 1.5, "1,5"},
                                           Keyed{"1,5,2", "1.5.2", 1.5, "1,5.2"},
                                           Keyed{",", ".", 0, ","}, Keyed{",5", ".5", 0.5, ",5"},
                                           Keyed{"007", "007", 7, "7,"}));

// Each change of sign toggles a leading minus on both buffer and value: 40 becomes -40, shown
// "-40,", and back again.
TEST_F(ValueEntryTest, ChangeOfSignInTemperatureToggleTheLeadingMinus) {
    choose(kTemperature, "Celsius", "Fahrenheit");
    press("40");
    model.click_chs();
    EXPECT_EQ(model.valore_da(), -40);
    EXPECT_EQ(model.cifre(), "-40");
    EXPECT_EQ(model.num_da(), "-40,");
    model.click_chs();
    EXPECT_EQ(model.valore_da(), 40);
    EXPECT_EQ(model.cifre(), "40");
    EXPECT_EQ(model.num_da(), "40,");
}

// A value between -1 and 0 shows its minus before the comma, as "-,5". After clear, a change of
// sign on the empty buffer carries over to the digits keyed next, so "0,25" reads -0.25 and shows
// "-,25".
TEST_F(ValueEntryTest, ANegativeValueAboveMinusOneKeepsItsSignWhileKeyed) {
    choose(kTemperature, "Celsius", "Fahrenheit");
    press(",5");
    model.click_chs();
    EXPECT_EQ(model.valore_da(), -0.5);
    EXPECT_EQ(model.num_da(), "-,5");
    model.click_clx();
    model.click_chs();
    press("0,25");
    EXPECT_EQ(model.valore_da(), -0.25);
    EXPECT_EQ(model.num_da(), "-,25");
}

// After a compute, change of sign starts a buffer holding only "-", while valore_da shows the old
// value negated, -40. Key 5 then gives -5, and -5 °C converts to 23 °F (-5 × 9/5 + 32).
TEST_F(ValueEntryTest, ChangeOfSignAfterAComputeStartsANegativeNumber) {
    choose(kTemperature, "Celsius", "Fahrenheit");
    press("40");
    model.click_calcola();
    model.click_chs();
    EXPECT_EQ(model.valore_da(), -40);
    EXPECT_EQ(model.cifre(), "-");
    press("5");
    EXPECT_EQ(model.valore_da(), -5);
    EXPECT_EQ(model.num_da(), "-5,");
    model.click_calcola();
    EXPECT_DOUBLE_EQ(model.valore_a(), 23);
}

// Backspace drops the last digit but keeps the point: "12,5" leaves "12.", which reads as 12.
TEST_F(ValueEntryTest, BackspaceKeepsThePointAndReadsTheRest) {
    press("12,5");
    model.click_cancuno();
    EXPECT_EQ(model.cifre(), "12.");
    EXPECT_EQ(model.valore_da(), 12);
    EXPECT_EQ(model.num_da(), "12,");
}

// The compute leaves the buffer empty, so backspace has no digit to drop; the buffer stays empty
// and valore_da becomes 0.
TEST_F(ValueEntryTest, BackspaceOnAnEmptyBufferZeroesTheInput) {
    choose(kLength, "Metro", "Centimetro");
    press("3");
    model.click_calcola();
    model.click_cancuno();
    EXPECT_EQ(model.cifre(), "");
    EXPECT_EQ(model.valore_da(), 0);
}

// A hexadecimal buffer is shown exactly as keyed and is not read into valore_da. The comma key
// adds nothing, and backspace drops the last letter from both buffer and display.
TEST_F(ValueEntryTest, HexadecimalEntryShowsTheBufferAsKeyed) {
    choose(kNumbers, "esadecimali", "decimali");
    press("1A3");
    EXPECT_EQ(model.num_da(), "1A3");
    EXPECT_EQ(model.valore_da(), 0);  // not read while keying
    press(",");
    EXPECT_EQ(model.cifre(), "1A3");
    model.click_cancuno();
    EXPECT_EQ(model.num_da(), "1A");
    EXPECT_EQ(model.cifre(), "1A");
}

// Clear zeroes both values and empties both displays and the buffer, even with a digit keyed after
// the compute.
TEST_F(ValueEntryTest, ClearEmptiesValuesDisplaysAndBuffer) {
    choose(kLength, "Metro", "Centimetro");
    press("2");
    model.click_calcola();
    press("5");
    model.click_clx();
    EXPECT_EQ(model.valore_da(), 0);
    EXPECT_EQ(model.valore_a(), 0);
    EXPECT_EQ(model.num_da(), "");
    EXPECT_EQ(model.num_a(), "");
    EXPECT_EQ(model.cifre(), "");
}

// After 1 metre to centimetres, swap exchanges the two lists and the two labels. It then converts
// the same input, 1, back, giving 0.01 metre shown in scientific form.
TEST_F(ValueEntryTest, SwapConvertsBackWithTheSameInput) {
    choose(kLength, "Metro", "Centimetro");
    press("1");
    model.click_calcola();
    model.click_x_y();
    EXPECT_EQ(model.mis1().text, "Centimetro");
    EXPECT_EQ(model.mis2().text, "Metro");
    EXPECT_EQ(model.control(ControlId::Label3).text, "Centimetro");
    EXPECT_EQ(model.control(ControlId::Label4).text, "Metro");
    EXPECT_EQ(model.valore_da(), 1);
    // 1 / 100 is a quotient of two small whole numbers: single precision, then widened.
    EXPECT_EQ(model.valore_a(), 0.009999999776482582);
    EXPECT_EQ(model.num_a(), "1,00E-02");
}

// The category click emptied both choices, so the swap finds no units and the input display shows
// the Italian prompt.
TEST_F(ValueEntryTest, SwapRightAfterACategoryChangeShowsThePlaceholder) {
    choose(kLength, "Metro", "Centimetro");
    press("1");
    model.click_calcola();
    choose_category(kWeight);
    model.click_x_y();
    EXPECT_EQ(model.mis1().text, "");
    EXPECT_EQ(model.mis2().text, "");
    EXPECT_EQ(model.num_da(), "immetti numero");
}

// One number-system swap case: the systems, the pasted input and its result, then after the swap
// the new source, the input display, the result and valore_a.
struct NumberSwap {
    const char* source;
    const char* target;
    const char* input;  // pasted
    const char* result_before;
    const char* new_source;
    const char* input_after;
    const char* result_after;
    double valore_a_after;
};

// Names a case by its input and systems in gtest's failure output.
void PrintTo(const NumberSwap& c, std::ostream* os) {
    *os << c.input << " " << c.source << " to " << c.target;
}

class NumberSystemSwapTest : public ConverterTest,
                             public ::testing::WithParamInterface<NumberSwap> {};

// The previous result becomes the new input and is converted back.
TEST_P(NumberSystemSwapTest, PreviousResultBecomesTheInput) {
    const NumberSwap& c = GetParam();
    choose(kNumbers, c.source, c.target);
    clipboard.set(c.input);
    model.click_incolla();
    model.click_calcola();
    ASSERT_EQ(model.num_a(), c.result_before);
    model.click_x_y();
    EXPECT_EQ(model.mis1().text, c.new_source);
    EXPECT_EQ(model.num_da(), c.input_after);
    EXPECT_EQ(model.num_a(), c.result_after);
    EXPECT_EQ(model.valore_a(), c.valore_a_after);
}

// Covers all six ordered pairs of decimal, hexadecimal and binary. After each swap the old result
// becomes the input and the new result is the original input. The expected valore_a depends on the
// pair, as listed.
INSTANTIATE_TEST_SUITE_P(
    EveryPair, NumberSystemSwapTest,
    ::testing::Values(
        NumberSwap{"decimali", "esadecimali", "255", "FF", "esadecimali", "FF", "255,00", 255},
        NumberSwap{"decimali", "binari", "10", "1010", "binari", "1010", "10,00", 10},
        NumberSwap{"esadecimali", "decimali", "FF", "255,00", "decimali", "255,00", "FF", 0},
        NumberSwap{"esadecimali", "binari", "FF", "11111111", "binari", "11111111", "FF", 255},
        NumberSwap{"binari", "decimali", "1010", "10,00", "decimali", "10,00", "1010", 0},
        NumberSwap{"binari", "esadecimali", "1010", "A", "esadecimali", "A", "1010", 0}));

// With sound mode 1 and the same system on both sides, swap only plays the key click. Buffer,
// value and input stay as keyed, and the result stays empty.
TEST_F(ValueEntryTest, SwapWithTheSameSystemOnBothSidesOnlyClicks) {
    program.suono_modo = 1;
    choose(kNumbers, "decimali", "decimali");
    press("12");
    sound.played.clear();
    model.click_x_y();
    EXPECT_EQ(sound.played, std::vector<std::string>{"tasto.wav"});
    EXPECT_EQ(model.cifre(), "12");
    EXPECT_EQ(model.num_da(), "12,");
    EXPECT_EQ(model.num_a(), "");
    EXPECT_EQ(model.valore_da(), 12);
}

// With no target system chosen, swap leaves the source as decimal and the input shows the prompt.
TEST_F(ValueEntryTest, SwapWithoutATargetSystemOnlyComputes) {
    choose_category(kNumbers);
    choose_source("decimali");
    model.click_x_y();
    EXPECT_EQ(model.mis1().text, "decimali");
    EXPECT_EQ(model.num_da(), "immetti numero");
}

}  // namespace
}  // namespace vantile::core::testing
