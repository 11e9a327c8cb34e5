#include "cli/locale_separators.h"

#include <gtest/gtest.h>

#include <string_view>

#include "cli/cli_error.h"
#include "platform/installed_locale.h"

namespace vantile::cli {
namespace {

bool installed(const char* name) {
    return platform::installed_locale_separators(name).has_value();
}

TEST(LocaleSeparators, InstalledLocaleDataComesFirst) {
    if (!installed("de_CH.UTF-8")) GTEST_SKIP() << "de_CH.UTF-8 is not generated on this machine";
    const auto swiss = separators_of_locale("de_CH", SeparatorSource::locale_data);
    EXPECT_EQ(swiss.thousands, "\u2019");
    EXPECT_EQ(swiss.decimal, ".");
    EXPECT_EQ(separators_of_locale("de_CH.UTF-8", SeparatorSource::locale_data).thousands,
              "\u2019");
}

TEST(LocaleSeparators, LanguageTableForLocalesThatAreNotInstalled) {
    // No machine has a locale for the region "XX": the language decides.
    const auto italian = separators_of_locale("it_XX", SeparatorSource::locale_data);
    EXPECT_EQ(italian.thousands, ".");
    EXPECT_EQ(italian.decimal, ",");
    const auto french = separators_of_locale("fr_XX.UTF-8", SeparatorSource::locale_data);
    EXPECT_EQ(french.thousands, "\u202f");
    EXPECT_EQ(french.decimal, ",");
}

TEST(LocaleSeparators, CLocaleGroupsWithCommas) {
    const auto c = separators_of_locale("C", SeparatorSource::locale_data);
    EXPECT_EQ(c.thousands, ",");
    EXPECT_EQ(c.decimal, ".");
}

// The window's order: its language table first, whatever the machine's locale data says.
TEST(LocaleSeparators, LanguageTableFirstWhenAsked) {
    const auto swiss = separators_of_locale("de_CH", SeparatorSource::language_table);
    EXPECT_EQ(swiss.thousands, ".");
    EXPECT_EQ(swiss.decimal, ",");
}

TEST(LocaleSeparators, UnknownNamesAreRefused) {
    using namespace std::string_view_literals;
    for (const std::string_view name : {"xx_YY"sv, ""sv, "de\0CH"sv}) {
        EXPECT_THROW(separators_of_locale(name, SeparatorSource::locale_data), UsageError) << name;
    }
}

}  // namespace
}  // namespace vantile::cli
