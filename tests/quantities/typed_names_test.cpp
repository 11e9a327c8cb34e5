/*
 * Checks how names that people type are matched to units within one category. find_typed returns a
 * unit's position and a factor, times, for prefixed forms such as kPa. fold_name lowers case,
 * removes accents and collapses blanks before names are compared. suggestions proposes at most
 * three near names for text that matches no unit. Parameterised suites run one case per typed name
 * and one case per category; the category case checks that every name a unit lists leads back to
 * that unit.
 */
#include "quantities/typed_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "quantities/catalogue.h"

namespace vantile::quantities {
namespace {

// unit is the English list name that the found unit holds at names[1]. times is the factor between
// the typed name and that unit, 1 unless a prefix differs: "kPa" is 1e3 Pascal and "cal" is 1e-3
// kcal.
struct Typed {
    const char* case_name;
    std::string_view typed;
    int category;
    std::string_view unit;  // English list name
    double times = 1;
};

// Googletest finds PrintTo by argument type and uses it to print a parameter, so failure messages
// show only the case name.
void PrintTo(const Typed& c, std::ostream* out) {
    *out << c.case_name;
}

class TypedNameTest : public ::testing::TestWithParam<Typed> {};

TEST_P(TypedNameTest, FindsItsUnit) {
    const Typed& c = GetParam();
    const Category& in = category(c.category);
    // Only the units of this one category are searched, so the same text can find different units
    // in different categories: "l" in 4 and "L" in 5 each find "Liter".
    const auto found = find_typed(in, c.typed);
    ASSERT_TRUE(found.has_value()) << c.typed;
    EXPECT_EQ(in.units[found->position].names[1], c.unit);
    // The factor is compared with exact equality, so approximate() must give exactly the double of
    // the literal, such as 1e-3 for "cal".
    EXPECT_EQ(found->times.approximate(), c.times);
}

// The names people type, as the converter is asked to take them, and list names typed loosely.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    ::testing::Values(
        Typed{"m", "m", 1, "Meter"}, Typed{"metre", "metre", 1, "Meter"},
        Typed{"meter", "meter", 1, "Meter"}, Typed{"meters", "meters", 1, "Meter"},
        Typed{"cm", "cm", 1, "Centimeter"}, Typed{"km", "km", 1, "Kilometer"},
        Typed{"ft", "ft", 1, "Foot"}, Typed{"feet", "feet", 1, "Foot"},
        Typed{"in", "in", 1, "Inch"}, Typed{"inch", "inch", 1, "Inch"},
        Typed{"inches", "inches", 1, "Inch"}, Typed{"yd", "yd", 1, "Yard"},
        Typed{"mi", "mi", 1, "statute Mile"}, Typed{"nmi", "nmi", 1, "international nautical Mile"},
        Typed{"m2", "m2", 2, "square meter"}, Typed{"m_squared", "m²", 2, "square meter"},
        Typed{"sq_ft", "sq ft", 2, "square Foot"},
        Typed{"sq_ft_two_spaces", "sq  ft", 2, "square Foot"}, Typed{"ha", "ha", 2, "Hectares"},
        Typed{"acre", "acre", 2, "Acres"}, Typed{"acres", "acres", 2, "Acres"},
        Typed{"m3", "m3", 3, "cubic meter"}, Typed{"m_cubed", "m³", 3, "cubic meter"},
        Typed{"l_liquid", "l", 4, "Liter"}, Typed{"L_dry", "L", 5, "Liter"},
        Typed{"gal_is_the_US_gallon", "gal", 4, "Gallon (american)"},
        Typed{"imp_gal", "imp gal", 4, "Gallon (Imperial gallon)"},
        Typed{"kg", "kg", 6, "Kilogram"}, Typed{"g", "g", 6, "Gram"}, Typed{"lb", "lb", 6, "Pound"},
        Typed{"oz", "oz", 6, "Ounce"}, Typed{"t", "t", 6, "Tonn (metric)"},
        Typed{"km_per_h", "km/h", 7, "Kilometer per hour"},
        Typed{"kmh", "kmh", 7, "Kilometer per hour"},
        Typed{"mph", "mph", 7, "Statute Miles per hour"}, Typed{"kn", "kn", 7, "Knot"},
        Typed{"m_per_s", "m/s", 7, "Meter per second"}, Typed{"degree_C", "°C", 8, "Celsius"},
        Typed{"C", "C", 8, "Celsius"}, Typed{"degC", "degC", 8, "Celsius"},
        Typed{"celsius", "celsius", 8, "Celsius"}, Typed{"K", "K", 8, "Kelvin"},
        Typed{"degree_F", "°F", 8, "Fahrenheit"}, Typed{"F", "F", 8, "Fahrenheit"},
        Typed{"degree_R", "°R", 8, "Rankine"}, Typed{"degree_Re", "°Ré", 8, "Reamur"},
        Typed{"degree_Re_without_accent", "°Re", 8, "Reamur"}, Typed{"Pa", "Pa", 11, "Pascal"},
        Typed{"kPa", "kPa", 11, "Pascal", 1e3}, Typed{"bar", "bar", 11, "Bar"},
        Typed{"atm", "atm", 11, "physical Atmosphere (Atm)"},
        Typed{"psi", "psi", 11, "Pounds / sq. Inch"}, Typed{"mmHg", "mmHg", 11, "Torr"},
        Typed{"torr", "torr", 11, "Torr"}, Typed{"J", "J", 9, "joule"},
        Typed{"kJ", "kJ", 9, "joule", 1e3}, Typed{"cal", "cal", 9, "kcal", 1e-3},
        Typed{"kcal", "kcal", 9, "kcal"}, Typed{"kWh", "kWh", 9, "kWh"},
        Typed{"W", "W", 10, "watt"}, Typed{"kW", "kW", 10, "watt", 1e3},
        Typed{"hp", "hp", 10, "HP"}, Typed{"PS", "PS", 10, "CV"}, Typed{"CV", "CV", 10, "CV"},
        Typed{"dec", "dec", 12, "decimal"}, Typed{"hex", "hex", 12, "hexadecimal"},
        Typed{"bin", "bin", 12, "binary"}, Typed{"ItalianInUpperCase", "METRO", 1, "Meter"},
        Typed{"GermanWithoutItsAccent", "Binarzahlen", 12, "binary"},
        Typed{"GermanAccentInUpperCase", "BINÄRZAHLEN", 12, "binary"},
        Typed{"ItalianListNameInOtherCase", "chilometri/H", 7, "Kilometer per hour"},
        Typed{"BlanksAround", " cm ", 1, "Centimeter"}),
    [](const ::testing::TestParamInfo<Typed>& info) { return std::string(info.param.case_name); });

// A name from another category, an unknown name and empty text all give no result rather than a
// nearest guess.
TEST(TypedNames, NamesOutsideTheCategoryAreNotFound) {
    EXPECT_FALSE(find_typed(category(CategoryId::length), "kg"));
    EXPECT_FALSE(find_typed(category(CategoryId::liquid_capacity), "hlx"));
    EXPECT_FALSE(find_typed(category(CategoryId::temperature), ""));
    // No US dry gallon exists, so the bare "gal" is only the liquid US gallon.
    EXPECT_FALSE(find_typed(category(CategoryId::dry_capacity), "gal"));
}

TEST(TypedNames, FoldIgnoresCaseAccentsAndRunsOfBlanks) {
    // Blanks at both ends are dropped, and "ß" becomes two letters, so the folded text can be
    // longer than the typed text.
    EXPECT_EQ(fold_name("  Réaumur  "), "reaumur");
    EXPECT_EQ(fold_name("ÀÉÎÕÜ àéîõü ß"), "aeiou aeiou ss");
    EXPECT_EQ(fold_name("sq \t ft"), "sq ft");
    EXPECT_EQ(fold_name("°C µm m²"), "°c µm m²");  // symbols other than letters stay as they are
}

// Within a category every name and symbol, folded, names one unit only: each finds its own.
class CategoryNamesTest : public ::testing::TestWithParam<int> {};

// A folded name shared by two units would make one of them find the other; the message names both
// units by their English names. Every factor must also be positive.
TEST_P(CategoryNamesTest, EveryNameFindsItsOwnUnit) {
    const Category& c = category(GetParam());
    for (std::size_t position = 0; position < c.unit_count(); ++position) {
        for (const TypedName& name : typed_names(c.units[position])) {
            const auto found = find_typed(c, name.text);
            ASSERT_TRUE(found.has_value()) << name.text;
            EXPECT_EQ(found->position, position)
                << "'" << name.text << "' of " << c.units[position].names[1] << " names "
                << c.units[found->position].names[1];
            EXPECT_GT(name.times.numerator, 0) << name.text;
        }
    }
}

std::string category_case_name(const ::testing::TestParamInfo<int>& info) {
    constexpr const char* kNames[] = {"Length",      "Area",   "Volume",   "LiquidCapacity",
                                      "DryCapacity", "Weight", "Speed",    "Temperature",
                                      "Work",        "Power",  "Pressure", "NumberSystems"};
    // Parameters run from 1 to kCategoryCount, so param - 1 indexes these twelve names, listed in
    // category number order.
    return kNames[info.param - 1];
}

// The end of Range is exclusive, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Categories, CategoryNamesTest, ::testing::Range(1, kCategoryCount + 1),
                         category_case_name);

TEST(Suggestions, NearestNamesFirstAtMostThree) {
    const auto near = suggestions(categories(), "Kilometr");
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(near.front(), "Kilometer");
    EXPECT_LE(near.size(), 3u);
    EXPECT_EQ(suggestions(categories(), "fahrenhiet").front(), "Fahrenheit");
    // A one-element span limits the search to pressure, where "psi" is the nearest name.
    EXPECT_EQ(suggestions({&category(CategoryId::pressure), 1}, "psii").front(), "psi");
}

// A name typed in part finds the names it begins, in every category and language.
TEST(Suggestions, NamesTheTextBeginsAreNear) {
    using Texts = std::vector<std::string_view>;
    // All three names begin with the folded text "centim", and they are expected in exactly this
    // order.
    EXPECT_EQ(suggestions(categories(), "centim"),
              (Texts{"Centimetro", "Centimeter", "centimetre"}));
    EXPECT_EQ(suggestions(categories(), "Pferdest"), (Texts{"Pferdestärke", "Pferdestärken"}));
    EXPECT_EQ(suggestions(categories(), "atmosph").front(), "atmosphere");
}

// Names that fold to the same text ("barrels", "Barrels") are suggested once, the first of them.
TEST(Suggestions, NamesDifferingOnlyInCaseOrAccentsAreOneSuggestion) {
    for (const std::string_view typed :
         {"parsecs", "barel", "pintt", "Gallonn", "metri", "Liters"}) {
        const auto near = suggestions(categories(), typed);
        for (std::size_t i = 0; i < near.size(); ++i) {
            for (std::size_t j = i + 1; j < near.size(); ++j) {
                EXPECT_NE(fold_name(near[i]), fold_name(near[j])) << typed;
            }
        }
    }
    // Only one of "barrels" and "Barrels" may appear, and nothing else is expected for "parsecs".
    EXPECT_EQ(suggestions(categories(), "parsecs"),
              (std::vector<std::string_view>{"ares", "barrels"}));
}

TEST(Suggestions, NoneForNamesFarFromEveryUnit) {
    EXPECT_TRUE(suggestions(categories(), "xyzzyqwv").empty());
    // A one-letter name is one edit from every other short symbol: nothing is suggested.
    EXPECT_TRUE(suggestions(categories(), "x").empty());
}

// The longest name any unit has, as it is compared.
std::string longest_folded_name() {
    // Lengths are compared after folding and in bytes; with a tie the first longest name found is
    // kept.
    std::string longest;
    for (const Category& each : categories()) {
        for (const Unit& unit : each.units) {
            for (const TypedName& typed : typed_names(unit)) {
                const std::string folded = fold_name(typed.text);
                if (folded.size() > longest.size()) longest = folded;
            }
        }
    }
    return longest;
}

// Names longer than every unit's name are not searched: up to three letters more still find it.
TEST(Suggestions, TheLongestNameIsFoundUpToThreeLettersLonger) {
    const std::string longest = longest_folded_name();
    // Three extra letters still find the longest name. Four find nothing, and neither does a
    // string of 1 << 20 = 1,048,576 letters, since text that long is not compared with any name.
    const auto near = suggestions(categories(), longest + "zzz");
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(fold_name(near.front()), longest);
    EXPECT_TRUE(suggestions(categories(), longest + "zzzz").empty());
    EXPECT_TRUE(suggestions(categories(), std::string(1 << 20, 'x')).empty());
}

}  // namespace
}  // namespace vantile::quantities
