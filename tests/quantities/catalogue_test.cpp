/*
 * Tests the unit catalogue: categories found by their numbers 1 to kCategoryCount, each unit name
 * leading back to its own unit through an exact comparison, and the per-language lists from
 * unit_in_row showing every unit once. Those lists follow the table order except for one swapped
 * pair of Italian area rows. The list helper gathers the names a language's list shows, so
 * expected lists can be compared whole.
 */
#include "quantities/catalogue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "i18n/language.h"

namespace vantile::quantities {
namespace {

using i18n::Language;

// Collects the names one language's list displays, row by row, each in that same language.
std::vector<std::string_view> list(const Category& category, Language language) {
    std::vector<std::string_view> rows;
    for (std::size_t row = 0; row < category.unit_count(); ++row) {
        rows.push_back(category.unit_in_row(language, row).name(language));
    }
    return rows;
}

TEST(Catalogue, FindsEachCategoryByItsNumber) {
    for (int number = 1; number <= kCategoryCount; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(category(number).number, number);
        // Numbers start at 1, so category n sits at index n - 1 of categories(); comparing
        // addresses shows the lookup returns the catalogue's own object and not a copy.
        EXPECT_EQ(&category(number), &categories()[number - 1]);
    }
}

TEST(Catalogue, RejectsCategoryNumbersOutsideOneToTwelve) {
    EXPECT_THROW(category(0), std::out_of_range);
    // Both values just outside the range must throw std::out_of_range instead of returning some
    // category.
    EXPECT_THROW(category(kCategoryCount + 1), std::out_of_range);
}

// Every name finds its own unit; a name shared by two units would find the first of them.
TEST(Catalogue, EachNameNamesExactlyOneUnitOfItsCategory) {
    for (const Category& category : categories()) {
        for (std::size_t position = 0; position < category.unit_count(); ++position) {
            for (const std::string_view name : category.units[position].names) {
                SCOPED_TRACE(::testing::Message() << category.routine << ": \"" << name << "\"");
                EXPECT_FALSE(name.empty());
                // find gives the position in units, the table order, not a row of any language's
                // list.
                EXPECT_EQ(category.find(name), position);
            }
        }
        // The empty text must match nothing in any category.
        EXPECT_EQ(category.find(""), std::nullopt);
    }
}

TEST(Catalogue, NamesAreComparedExactly) {
    const Category& length = category(CategoryId::length);
    EXPECT_TRUE(length.find("Foot (Piede)").has_value());
    // Case and leading or trailing spaces all count: only the stored text, with its exact
    // capitals, matches.
    EXPECT_EQ(length.find("Foot (piede)"), std::nullopt);
    EXPECT_EQ(length.find("foot"), std::nullopt);
    EXPECT_EQ(length.find(" Foot"), std::nullopt);
    EXPECT_EQ(length.find("Foot "), std::nullopt);
}

TEST(Catalogue, EachListShowsEveryUnitOnce) {
    for (const Category& category : categories()) {
        for (const i18n::LanguageRow& entry : i18n::kLanguages) {
            const Language language = entry.language;
            SCOPED_TRACE(::testing::Message()
                         << category.routine << ", language " << i18n::index_of(language));
            // A set of addresses drops duplicates, so a size equal to unit_count after unit_count
            // rows means no unit is shown twice and none is left out.
            std::set<const Unit*> shown;
            for (std::size_t row = 0; row < category.unit_count(); ++row) {
                shown.insert(&category.unit_in_row(language, row));
            }
            EXPECT_EQ(shown.size(), category.unit_count());
        }
    }
}

// The lists follow the table order, except the Italian area list, which shows the square mile
// in row 5 and the acre in row 6.
TEST(Catalogue, ListsFollowTheTableOrderExceptTheItalianAreaRowsFiveAndSix) {
    for (const Category& category : categories()) {
        for (const i18n::LanguageRow& entry : i18n::kLanguages) {
            const Language language = entry.language;
            for (std::size_t row = 0; row < category.unit_count(); ++row) {
                // Only Italian rows 5 and 6 of category number 2 are skipped here; the next test
                // checks what those rows hold by name.
                const bool swapped =
                    category.number == 2 && language == Language::italian && (row == 5 || row == 6);
                if (swapped) continue;
                EXPECT_EQ(&category.unit_in_row(language, row), &category.units[row])
                    << category.routine << ", language " << i18n::index_of(language) << ", row "
                    << row;
            }
        }
    }
}

TEST(Catalogue, AreaRowsFiveAndSixShowTheSameTwoUnitsInEveryLanguage) {
    const Category& area = category(CategoryId::area);
    EXPECT_EQ(area.unit_in_row(Language::italian, 5).name(Language::italian), "Miglia quadrate");
    EXPECT_EQ(area.unit_in_row(Language::italian, 6).name(Language::italian), "Acri");
    for (const Language language : {Language::english, Language::german}) {
        EXPECT_EQ(area.unit_in_row(language, 5).name(language), "Acres");
        EXPECT_EQ(area.unit_in_row(language, 6).name(language), "square Mile");
    }
    // The Italian row 5 and the English row 6 are one unit, with the names of both languages.
    const Unit& square_mile = area.unit_in_row(Language::italian, 5);
    // One Unit object shows up in different rows for different languages, so each unit keeps its
    // names for every language, indexed by Language.
    EXPECT_EQ(&square_mile, &area.unit_in_row(Language::english, 6));
    EXPECT_EQ(square_mile.names[Language::italian], "Miglia quadrate");
    EXPECT_EQ(square_mile.names[Language::english], "square Mile");
    EXPECT_EQ(square_mile.names[Language::german], "square Mile");
    const Unit& acre = area.unit_in_row(Language::italian, 6);
    EXPECT_EQ(&acre, &area.unit_in_row(Language::german, 5));
    EXPECT_EQ(acre.names[Language::italian], "Acri");
    EXPECT_EQ(acre.names[Language::english], "Acres");
    EXPECT_EQ(acre.names[Language::german], "Acres");
}

TEST(Catalogue, ListsShowTheNamesOfTheirLanguage) {
    const auto italian_length = list(category(CategoryId::length), Language::italian);
    EXPECT_EQ(italian_length.front(), "Line");
    EXPECT_EQ(italian_length.back(), "Chilometro");
    // Each expected list is compared whole, so an extra, missing or reordered unit fails the test
    // as well as a wrong name.
    EXPECT_EQ(list(category(CategoryId::power), Language::german),
              (std::vector<std::string_view>{"watt", "Kgm/Sekunde", "CV", "HP", "kcal/Stunde"}));
    EXPECT_EQ(list(category(CategoryId::dry_capacity), Language::german)[3],
              "englisch Gallon (Imperial Gallon)");
    EXPECT_EQ(list(category(CategoryId::dry_capacity), Language::italian)[3],
              "Gallone (Imperial gallon)");
    EXPECT_EQ(list(category(CategoryId::liquid_capacity), Language::italian)[3],
              "Gallone inglese (Imperial gallon)");
    EXPECT_EQ(list(category(CategoryId::number_systems), Language::german),
              (std::vector<std::string_view>{"Dezimalzahlen", "Hexadezimalzahlen", "Binärzahlen"}));
}

}  // namespace
}  // namespace vantile::quantities
