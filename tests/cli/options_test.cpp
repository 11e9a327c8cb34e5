/*
 * Checks that Options splits arguments into flags, valued options and positional arguments, using
 * the option set of "convert". Each Parsed case lists arguments and the expected flag, value and
 * positional list. Each Refused case lists arguments and the exact UsageError message parse must
 * throw. PrintTo and the name lambdas give each parameterised case a readable name in listings and
 * failure reports.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_error.h"

namespace vantile::cli::testing {
namespace {

// The options of "convert": two flags and one option with a value.
Options parse(const std::vector<std::string_view>& arguments) {
    // Each entry names an option; a second value of true marks one that takes a value, here only
    // --category.
    return Options(arguments, {{"--repr"}, {"--batch"}, {"--category", true}},
                   i18n::Language::english);
}

// One parse case: its arguments and the expected --repr flag, --category value (nullopt when
// absent) and positional arguments in order.
struct Parsed {
    const char* name;
    std::vector<std::string_view> arguments;
    bool repr;
    std::optional<std::string_view> category;
    std::vector<std::string_view> positional;
};

// Names the case in test listings and failure reports.
void PrintTo(const Parsed& c, std::ostream* out) {
    *out << c.name;
}

class OptionsTest : public ::testing::TestWithParam<Parsed> {};

TEST_P(OptionsTest, SeparatesOptionsFromPositionalArguments) {
    const Parsed& c = GetParam();
    const Options options = parse(c.arguments);
    EXPECT_EQ(options.flag("--repr"), c.repr);
    // No case passes --batch, so it must always read false, which checks that flags are not
    // confused.
    EXPECT_FALSE(options.flag("--batch"));
    EXPECT_EQ(options.value("--category"), c.category);
    EXPECT_EQ(options.positional(), c.positional);
}

// The cases show that options may come anywhere, that "=" may give an empty value, and that a
// value is taken even when it looks like an option. A dash followed by a digit or point, or a lone
// dash, is positional. Only the first "--" is consumed, and every later argument is positional. A
// trailing "--" adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OptionsTest,
    ::testing::Values(
        Parsed{"NoOptions", {"1", "Metro", "Metro"}, false, std::nullopt, {"1", "Metro", "Metro"}},
        Parsed{"OptionsAnywhere",
               {"1", "--repr", "Metro", "--category", "4"},
               true,
               "4",
               {"1", "Metro"}},
        Parsed{"ValueAfterEqualsSign", {"--category=4", "x"}, false, "4", {"x"}},
        Parsed{"EmptyValueAfterEqualsSign", {"--category="}, false, "", {}},
        Parsed{"ValueThatLooksLikeAnOption", {"--category", "--repr"}, false, "--repr", {}},
        Parsed{"NegativeNumbersArePositional",
               {"-3", "-.5", "-"},
               false,
               std::nullopt,
               {"-3", "-.5", "-"}},
        Parsed{"DoubleDashEndsTheOptions",
               {"--repr", "--", "--category", "-inf", "--"},
               true,
               std::nullopt,
               {"--category", "-inf", "--"}},
        Parsed{"DoubleDashAtTheEnd", {"1", "--"}, false, std::nullopt, {"1"}}),
    [](const ::testing::TestParamInfo<Parsed>& info) { return std::string(info.param.name); });

// 102 bytes, long enough that the quoted name in the error is cut with "..." and followed by its
// length.
const std::string kLongOption = "--" + std::string(100, 'z');

// One refused case: its arguments and the exact text UsageError::what() must return.
struct Refused {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* message;
};

// Names the case in test listings and failure reports.
void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.name;
}

class OptionsErrorTest : public ::testing::TestWithParam<Refused> {};

TEST_P(OptionsErrorTest, IsAUsageError) {
    // FAIL returns from the test when parse does not throw. Any exception other than UsageError
    // escapes the catch and fails the test.
    try {
        parse(GetParam().arguments);
        FAIL() << "no error";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The "-inf" case shows that a dash followed by a letter is an option, so it is refused before
// "--" is reached. The second --category counts as given twice even in "=" form.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OptionsErrorTest,
    ::testing::Values(
        Refused{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
        Refused{"UnknownShortOption", {"-x"}, "unknown option '-x'"},
        Refused{"FlagTwice", {"--repr", "1", "--repr"}, "--repr given twice"},
        Refused{"ValueTwice", {"--category", "1", "--category=2"}, "--category given twice"},
        Refused{"MissingValue", {"1", "--category"}, "--category needs a value"},
        Refused{"FlagWithValue", {"--repr=1"}, "--repr takes no value"},
        Refused{"UnknownOptionBeforeDoubleDash", {"-inf", "--", "1"}, "unknown option '-inf'"},
        Refused{"LongUnknownOptionIsCut",
                {kLongOption},
                "unknown option '--zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...' "
                "(102 bytes)"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantile::cli::testing
