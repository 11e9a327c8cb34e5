/*
 * Tests of the compute button. When a unit is missing, the compute shows a placeholder and zeroes
 * both values. After a conversion both displays are formatted and the keyed number is ended, so
 * the next key starts a new one. In a number system the result value stays 0. Converting to the
 * same unit gives back exactly the value that went in, and the exit button closes the window.
 */
#include <gtest/gtest.h>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

using ComputeCycleTest = ConverterTest;

TEST_F(ComputeCycleTest, BeforeAnyUnitShowsThePlaceholderAndZeroesBothValues) {
    // The compute zeroes this directly set value, because no category or unit has been chosen yet.
    model.set_valore_da(7);
    model.click_calcola();
    EXPECT_EQ(model.num_da(), "immetti numero");
    EXPECT_EQ(model.num_a(), "");
    EXPECT_EQ(model.valore_da(), 0);
    EXPECT_EQ(model.valore_a(), 0);
}

TEST_F(ComputeCycleTest, SourceWithoutTargetShowsThePlaceholderAndKeepsTheBuffer) {
    choose(kLength, "Metro", "Centimetro");
    press("1");
    model.click_calcola();
    ASSERT_EQ(model.num_a(), "100,00");

    model.click_tipo();  // empties both choices, the result stays shown
    ASSERT_EQ(model.num_a(), "100,00");
    // Only the source is chosen again, so the compute still has no target: both values are zeroed,
    // but the keyed "12" survives in cifre.
    choose_source("Metro");
    press("12");
    model.click_calcola();
    EXPECT_EQ(model.num_da(), "immetti numero");
    EXPECT_EQ(model.num_a(), "");
    EXPECT_EQ(model.valore_da(), 0);
    EXPECT_EQ(model.valore_a(), 0);
    EXPECT_EQ(model.cifre(), "12");
}

TEST_F(ComputeCycleTest, OneMetreInCentimetresFormatsBothDisplaysAndEndsTheNumber) {
    choose(kLength, "Metro", "Centimetro");
    press("1");
    ASSERT_EQ(model.cifre(), "1");
    model.click_calcola();
    EXPECT_EQ(model.valore_a(), 100);
    EXPECT_EQ(model.valore_da(), 1);
    EXPECT_EQ(model.num_da(), "1,00E+00");  // fixed notation needs a magnitude above 1
    EXPECT_EQ(model.num_a(), "100,00");
    // The compute emptied the keyed digits, which is why the next press replaces the value instead
    // of appending to it.
    EXPECT_EQ(model.cifre(), "");

    press("2");  // a new number, not "12"
    EXPECT_EQ(model.valore_da(), 2);
}

TEST_F(ComputeCycleTest, PressingComputeAgainConvertsTheSameInput) {
    choose(kLength, "Metro", "Centimetro");
    press("3");
    model.click_calcola();
    // The first compute empties cifre but keeps valore_da, so the second compute converts 3 again
    // and not 0.
    model.click_calcola();
    EXPECT_EQ(model.valore_da(), 3);
    EXPECT_EQ(model.valore_a(), 300);
}

TEST_F(ComputeCycleTest, NumberSystemsKeepTheDisplaysTheirConversionSet) {
    // With the same system on both sides, both displays show the keyed text just as it was keyed.
    choose(kNumbers, "esadecimali", "esadecimali");
    press("1A3");
    model.click_calcola();
    EXPECT_EQ(model.num_da(), "1A3");
    EXPECT_EQ(model.num_a(), "1A3");
    EXPECT_EQ(model.cifre(), "");

    choose(kNumbers, "decimali", "esadecimali");
    press("255");
    model.click_calcola();
    EXPECT_EQ(model.num_a(), "FF");  // the result value stays 0: a formatting would empty it
    EXPECT_EQ(model.valore_a(), 0);
}

struct SameUnit {
    int category;
    const char* unit;
    double value;
};

// Names each case by its value and unit in gtest listings and failure reports.
void PrintTo(const SameUnit& c, std::ostream* os) {
    *os << c.value << " " << c.unit;
}

class SameUnitTest : public ConverterTest, public ::testing::WithParamInterface<SameUnit> {};

TEST_P(SameUnitTest, ResultIsTheInputBitForBit) {
    const SameUnit& c = GetParam();
    choose(c.category, c.unit, c.unit);
    model.set_valore_da(c.value);
    model.click_calcola();
    // EXPECT_EQ compares the doubles with ==, so the last bit of 0.1, the tiny 1e-300 and -459.67
    // °F must all come back unchanged.
    EXPECT_EQ(model.valore_a(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Categories, SameUnitTest,
                         ::testing::Values(SameUnit{kLength, "Metro", 0.1},
                                           SameUnit{kWeight, "Oncia troy", 1e-300},
                                           SameUnit{kTemperature, "Fahrenheit", -459.67},
                                           SameUnit{kPower, "kcal/ora", 123456789.123}));

TEST_F(ComputeCycleTest, ExitClosesTheWindow) {
    EXPECT_FALSE(model.closed());
    model.click_esci();
    EXPECT_TRUE(model.closed());
}

}  // namespace
}  // namespace vantile::core::testing
