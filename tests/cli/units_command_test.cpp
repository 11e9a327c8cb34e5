#include "cli/units_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/category_names.h"
#include "cli/cli_error.h"
#include "tests/cli/run_command.h"
#include "tests/scoped_environment.h"

namespace vantile::cli::testing {
namespace {

std::vector<std::string> units(std::initializer_list<std::string_view> arguments) {
    return lines_of(run([](std::span<const std::string_view> list, std::istream&,
                           std::ostream& out) { return run_units(list, out); },
                        arguments));
}

// The units' names in a listing, without the other names after a tab.
std::vector<std::string> names_only(std::vector<std::string> lines) {
    for (auto& line : lines) line = line.substr(0, line.find('\t'));
    return lines;
}

// A category's line without the names it is typed by.
std::vector<std::string> names_only_after_number(std::vector<std::string> lines) {
    for (auto& line : lines) line = line.substr(0, line.rfind('\t'));
    return lines;
}

// A listing line's last column.
std::string definition(const std::string& line) {
    return line.substr(line.rfind('\t') + 1);
}

TEST(Units, GermanLengthListsTwentyThreeNamesInListOrder) {
    const auto names = names_only(units({"1", "--lang", "de"}));
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names.front(), "Line");
    EXPECT_EQ(names[9], "englisch Mile (London)");
    EXPECT_EQ(names[20], "Zentimeter");
    EXPECT_EQ(names.back(), "Kilometer");
}

// Without --lang, the environment's language: LANGUAGE, LC_ALL, LC_MESSAGES, LANG in that order,
// English when none names Italian, English or German.
TEST(Units, TheEnvironmentsLanguageIsTheDefault) {
    struct Case {
        const char* language;
        const char* lc_all;
        const char* lang;
        std::string_view first;
    };
    const Case cases[] = {
        {"", "", "it_IT.UTF-8", "decimali"},
        {"", "de_DE.UTF-8", "it_IT.UTF-8", "Dezimalzahlen"},
        {"fr:de", "", "it_IT.UTF-8", "Dezimalzahlen"},
        {"fr", "", "de_DE", "Dezimalzahlen"},
        {"", "fr_FR.UTF-8", "it_IT.UTF-8", "decimal"},
        {"", "C", "", "decimal"},
        {"", "", "", "decimal"},
        {"", "", "english", "decimal"},
    };
    const test_support::ScopedEnvironment language("LANGUAGE");
    const test_support::ScopedEnvironment lc_all("LC_ALL");
    const test_support::ScopedEnvironment lc_messages("LC_MESSAGES");
    const test_support::ScopedEnvironment lang("LANG");
    lc_messages.set(nullptr);
    for (const Case& c : cases) {
        language.set(c.language);
        lc_all.set(c.lc_all);
        lang.set(c.lang);
        EXPECT_EQ(names_only(units({"12"})).front(), c.first)
            << c.language << " " << c.lc_all << " " << c.lang;
        EXPECT_EQ(names_only(units({"12", "--lang", "it"})).front(), "decimali");
    }
}

TEST(Units, EnglishAreaKeepsItsOwnRowOrder) {
    const auto names = names_only(units({"--lang=en", "2"}));
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names[5], "Acres");
    EXPECT_EQ(names[6], "square Mile");
}

// Each unit's other names after a tab, then its physical definition with its source and its
// exact size, so that a person sees which knot or gallon the table holds.
TEST(Units, EachUnitShowsItsOtherNamesAndItsDefinition) {
    const auto lines = units({"10", "--lang", "en"});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "watt\tW, watts, kW=1e3, MW=1e6\tSI unit of power = 1 W");
    EXPECT_EQ(definition(lines[2]), "metric horsepower: 75 kgf·m/s = 735.49875 W");
    EXPECT_EQ(definition(units({"speed", "--lang", "en"})[0]),
              "the Admiralty knot, 6080 feet per hour = 1.853184 km/h");
    EXPECT_EQ(definition(units({"Flüssigkeiten", "--lang", "en"})[8]),
              "231 cubic inches; 'gal' and 'gallon' alone are this US gallon = 3.785411784 l");
    // A temperature scale is no multiple of the kelvin: its formula alone.
    EXPECT_EQ(definition(units({"8"})[1]), "v + 273.15 kelvin");
    // The number systems have no physical definition.
    EXPECT_EQ(units({"12", "--lang", "it"})[0], "decimali\tdec, decimale, dezimal");
}

TEST(Units, NamesListsEveryTypedNameOnce) {
    const auto names = units({"12", "--names"});
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "decimali", "decimal", "Dezimalzahlen", "dec", "decimale", "dezimal",
                  "esadecimali", "hexadecimal", "Hexadezimalzahlen", "hex", "esadecimale",
                  "hexadezimal", "binari", "binary", "Binärzahlen", "bin", "binario", "binär"}));
    // A name shared by all three languages is written once.
    const auto temperatures = units({"--names", "8"});
    EXPECT_EQ(std::count(temperatures.begin(), temperatures.end(), "Celsius"), 1);
    const auto all = units({"--names"});
    EXPECT_NE(std::find(all.begin(), all.end(), "km/h"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "°Ré"), all.end());
}

TEST(Units, WithoutACategoryListsTheCategoriesWithoutAccessKeys) {
    const auto italian = names_only_after_number(units({"--lang", "it"}));
    ASSERT_EQ(italian.size(), 12u);
    EXPECT_EQ(italian.front(), "1\tLunghezza");
    EXPECT_EQ(italian.back(), "12\tNumeri");
    EXPECT_EQ(names_only_after_number(units({"--lang", "de"}))[1], "2\tFläche");
}

// The third column of the categories is what --category, units and the batch take (and what
// the bash completion offers): every name there is taken as that category.
TEST(Units, EachCategoryNameListedIsTakenAsThatCategory) {
    const auto lines = units({"--lang", "en"});
    EXPECT_EQ(lines.front(), "1\tLenght\tlunghezza, length, Länge");
    for (const std::string& line : lines) {
        const int number = std::stoi(line);
        std::string_view names = std::string_view(line).substr(line.rfind('\t') + 1);
        while (!names.empty()) {
            const auto comma = names.find(", ");
            const std::string_view name = names.substr(0, comma);
            EXPECT_EQ(category_named(name), number) << name;
            names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 2);
        }
    }
}

struct SharedNames {
    std::string_view category;
    const char* language;
    std::string_view unit;
    std::string_view note;  // what the definition ends with; empty for a unit with no shared name
};

// Liquid and dry capacity share names, which mean the liquid unit: each unit of either with such
// a name says so after its definition, in the listing's language.
TEST(Units, NamesSharedByTheCapacitiesSayWhichTheyMean) {
    constexpr std::string_view kLiquidMeans =
        "; a name it shares with dry capacity means this unit unless the other unit or --category "
        "decides otherwise";
    constexpr std::string_view kDryGivesWay =
        "; a name it shares with liquid capacity means the liquid unit unless the other unit or "
        "--category decides otherwise";
    const SharedNames cases[] = {
        {"4", "en", "Gill (english)", kLiquidMeans},
        {"4", "en", "Liter", kLiquidMeans},
        {"4", "en", "Hogshead (american)", ""},
        {"5", "en", "Gill (english)", kDryGivesWay},
        {"5", "en", "Pint (american)", kDryGivesWay},
        {"5", "en", "Last", ""},
        {"5", "de", "Liter",
         "; ein Name, den sie mit den Flüssigkeitsmaßen teilt, meint das Flüssigkeitsmaß, wenn "
         "nicht die andere Einheit oder --category anders entscheidet"},
        {"1", "en", "Foot", ""},
    };
    for (const SharedNames& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.language + " " + std::string(c.unit));
        const auto lines = units({c.category, "--lang", c.language});
        const auto line = std::find_if(lines.begin(), lines.end(), [&c](const std::string& each) {
            return each.starts_with(std::string(c.unit) + '\t');
        });
        ASSERT_NE(line, lines.end());
        const std::string text = definition(*line);
        if (c.note.empty()) {
            EXPECT_FALSE(text.ends_with(kLiquidMeans) || text.ends_with(kDryGivesWay)) << text;
        } else {
            EXPECT_TRUE(text.ends_with(c.note)) << text;
        }
    }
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
