#include "cli/locale_separators.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "cli/cli_error.h"
#include "platform/installed_locale.h"

namespace vantile::cli {
namespace {

constexpr auto kEnglish = i18n::Language::english;

bool installed(const char* name) {
    return platform::installed_locale_separators(name).has_value();
}

TEST(LocaleSeparators, InstalledLocaleDataComesFirst) {
    if (!installed("de_CH.UTF-8")) GTEST_SKIP() << "de_CH.UTF-8 is not generated on this machine";
    const auto swiss = separators_of_locale("de_CH", SeparatorSource::locale_data, kEnglish);
    EXPECT_EQ(swiss.thousands, "\u2019");
    EXPECT_EQ(swiss.decimal, ".");
    EXPECT_EQ(separators_of_locale("de_CH.UTF-8", SeparatorSource::locale_data, kEnglish).thousands,
              "\u2019");
}

TEST(LocaleSeparators, LanguageTableForLocalesThatAreNotInstalled) {
    // No machine has a locale for the region "XX": the language decides.
    const auto italian = separators_of_locale("it_XX", SeparatorSource::locale_data, kEnglish);
    EXPECT_EQ(italian.thousands, ".");
    EXPECT_EQ(italian.decimal, ",");
    const auto french = separators_of_locale("fr_XX.UTF-8", SeparatorSource::locale_data, kEnglish);
    EXPECT_EQ(french.thousands, "\u202f");
    EXPECT_EQ(french.decimal, ",");
}

TEST(LocaleSeparators, CLocaleGroupsWithCommas) {
    const auto c = separators_of_locale("C", SeparatorSource::locale_data, kEnglish);
    EXPECT_EQ(c.thousands, ",");
    EXPECT_EQ(c.decimal, ".");
}

struct CountryCase {
    const char* case_name;
    std::string_view locale;
    std::string_view thousands;
    std::string_view decimal;
};

void PrintTo(const CountryCase& country, std::ostream* out) {
    *out << country.case_name;
}

class CountrySeparatorsTest : public ::testing::TestWithParam<CountryCase> {};

// A country whose separators are not its language's keeps them where its locale data is not
// installed, whichever source comes first.
TEST_P(CountrySeparatorsTest, AreTheCountrysWhetherInstalledOrNot) {
    const CountryCase& country = GetParam();
    // Where the machine has data for the locale (Windows has them for every country), they
    // decide when they come first.
    const bool machine_knows_it = installed(std::string(country.locale).c_str());
    for (const auto first : {SeparatorSource::built_in_table, SeparatorSource::locale_data}) {
        if (first == SeparatorSource::locale_data && machine_knows_it) continue;
        const auto separators = separators_of_locale(country.locale, first, kEnglish);
        EXPECT_EQ(separators.thousands, country.thousands);
        EXPECT_EQ(separators.decimal, country.decimal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Countries, CountrySeparatorsTest,
    ::testing::Values(CountryCase{"SwissGerman", "de_CH", "\u2019", "."},
                      CountryCase{"SwissItalian", "it_CH.UTF-8", "\u2019", "."},
                      CountryCase{"SwissFrench", "fr_CH", "\u2019", "."},
                      CountryCase{"BelgianFrench", "fr_BE@euro", ".", ","},
                      CountryCase{"MexicanSpanish", "es_MX", "\u202f", "."},
                      CountryCase{"UnitedStatesSpanish", "es_US.utf8", ",", "."},
                      // Indian English groups by two above the thousands, with English separators.
                      CountryCase{"IndianEnglish", "en_IN", ",", "."},
                      CountryCase{"ItalianOfItaly", "it_IT", ".", ","}),
    [](const auto& info) { return std::string(info.param.case_name); });

// The window's order: the built-in table first, whatever the machine's locale data says.
TEST(LocaleSeparators, BuiltInTableFirstWhenAsked) {
    if (!installed("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not generated on this machine";
    EXPECT_EQ(separators_of_locale("ru_RU", SeparatorSource::built_in_table, kEnglish).thousands,
              "\u00a0");
}

TEST(LocaleSeparators, UnknownNamesAreRefused) {
    using namespace std::string_view_literals;
    for (const std::string_view name : {"xx_YY"sv, ""sv, "de\0CH"sv}) {
        EXPECT_THROW(separators_of_locale(name, SeparatorSource::locale_data, kEnglish), UsageError)
            << name;
    }
}

}  // namespace
}  // namespace vantile::cli
