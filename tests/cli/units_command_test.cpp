#include "cli/units_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "tests/cli/run_command.h"

namespace vantile::cli::testing {
namespace {

std::vector<std::string> units(std::initializer_list<std::string_view> arguments) {
    return lines_of(run([](std::span<const std::string_view> list, std::istream&,
                           std::ostream& out) { return run_units(list, out); },
                        arguments));
}

TEST(Units, GermanLengthListsTwentyThreeNamesInListOrder) {
    const auto names = units({"1", "--lang", "de"});
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names.front(), "Line");
    EXPECT_EQ(names[9], "englisch Mile (London)");
    EXPECT_EQ(names[20], "Zentimeter");
    EXPECT_EQ(names.back(), "Kilometer");
}

TEST(Units, ItalianIsTheDefaultLanguage) {
    EXPECT_EQ(units({"12"}), (std::vector<std::string>{"decimali", "esadecimali", "binari"}));
}

TEST(Units, EnglishAreaKeepsItsOwnRowOrder) {
    const auto names = units({"--lang=en", "2"});
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names[5], "Acres");
    EXPECT_EQ(names[6], "square Mile");
}

TEST(Units, WithoutACategoryListsTheCategoriesWithoutAccessKeys) {
    const auto italian = units({});
    ASSERT_EQ(italian.size(), 12u);
    EXPECT_EQ(italian.front(), "1\tLunghezza");
    EXPECT_EQ(italian.back(), "12\tNumeri");
    EXPECT_EQ(units({"--lang", "de"})[1], "2\tFläche");
}

TEST(Units, RefusesWhatItDoesNotKnow) {
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"13"}, {"0"}, {"x"}, {"1", "2"}, {"--lang", "fr"}, {"--lang"}, {"--all"}}) {
        std::ostringstream out;
        EXPECT_THROW(run_units(arguments, out), UsageError) << arguments.front();
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace vantile::cli::testing
