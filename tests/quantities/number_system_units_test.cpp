/*
 * Tests that number_system_of maps the Italian, English and German name of each number system to
 * its value. It must return nothing for any other text, including a different capital letter or a
 * trailing blank.
 */
#include "quantities/number_system_units.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantile::quantities {
namespace {

using numbers::NumberSystem;

TEST(NumberSystemOf, KnowsTheNamesOfAllThreeLanguagesExactly) {
    const struct {
        const char* name;
        std::optional<NumberSystem> system;
    } cases[] = {
        {"decimali", NumberSystem::decimal},
        {"decimal", NumberSystem::decimal},
        {"Dezimalzahlen", NumberSystem::decimal},
        {"esadecimali", NumberSystem::hexadecimal},
        {"hexadecimal", NumberSystem::hexadecimal},
        {"Hexadezimalzahlen", NumberSystem::hexadecimal},
        {"binari", NumberSystem::binary},
        {"binary", NumberSystem::binary},
        {"Binärzahlen", NumberSystem::binary},
        {"Binari", std::nullopt},
        {"binari ", std::nullopt},
        {"Metro", std::nullopt},
        {"", std::nullopt},
    };
    // Each case is checked for both the found value and the absence of one.
    for (const auto& c : cases) EXPECT_EQ(number_system_of(c.name), c.system) << c.name;
}

}  // namespace
}  // namespace vantile::quantities
