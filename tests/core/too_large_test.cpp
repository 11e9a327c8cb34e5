/*
 * Checks that a result beyond the double range and an overlong keyed number show the too-large
 * text instead of infinity, and that the next key starts a new number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

using TooLargeTest = ConverterTest;

TEST_F(TooLargeTest, ResultBeyondTheDoubleRangeShowsTheTooLargeText) {
    // 1E+300 of a large unit converted to a small one overflows the double, while the input keeps
    // its exponent form.
    choose(kLength, "Nautical League (Lega marina)", "Fermi");
    clipboard.set("1E+300");
    model.click_incolla();
    model.click_calcola();
    EXPECT_TRUE(std::isinf(model.valore_a()));
    EXPECT_EQ(model.num_a(), "valore troppo elevato");
    EXPECT_EQ(model.num_da(), "1,00E+300");
}

TEST_F(TooLargeTest, AnOverlongKeyedNumberNeverShowsInfinity) {
    choose(kLength, "Metro", "Centimetro");
    // 400 nines overflow while being keyed. The compute carries the too-large text over and clears
    // the keyed digits, so "5" starts afresh.
    press(std::string(400, '9'));
    EXPECT_TRUE(std::isinf(model.valore_da()));
    EXPECT_EQ(model.num_da(), "valore troppo elevato");
    model.click_calcola();
    EXPECT_EQ(model.num_a(), "valore troppo elevato");
    EXPECT_EQ(model.cifre(), "");
    press("5");  // a fresh number
    EXPECT_EQ(model.num_da(), "5,");
    EXPECT_EQ(model.valore_da(), 5);
}

}  // namespace
}  // namespace vantile::core::testing
