#include "cli/convert_command.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/line_reader.h"
#include "tests/cli/run_command.h"

namespace vantile::cli::testing {
namespace {

// What a batch run printed on stdout and stderr.
struct Batch {
    std::vector<std::string> results;
    std::vector<std::string> messages;
};

Batch batch(const std::string& input, std::initializer_list<std::string_view> options = {}) {
    std::vector<std::string_view> arguments{"--batch"};
    arguments.insert(arguments.end(), options);
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_convert(arguments, in, out, err), 0);
    return {lines_of(out.str()), lines_of(err.str())};
}

const std::string kLongValue(40000, '1');
const std::string kLongMalformedValue = kLongValue + "x";
const std::string kBlanksThenFive = std::string(30000, ' ') + "5";

struct Converted {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string printed;
};

// Names the case in test listings and failure reports.
void PrintTo(const Converted& c, std::ostream* out) {
    *out << c.name;
}

class ConvertTest : public ::testing::TestWithParam<Converted> {};

TEST_P(ConvertTest, PrintsTheResult) {
    const Converted& c = GetParam();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_convert(c.arguments, in, out, err), 0);
    EXPECT_EQ(out.str(), c.printed + "\n");
    EXPECT_EQ(err.str(), "");
}

std::string case_name(const ::testing::TestParamInfo<Converted>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ConvertTest,
    ::testing::Values(
        Converted{"ReprLineToInch", {"--repr", "1", "Line", "Inch"}, "0.0833333358168602"},
        Converted{"ReprCentimetreToMetre",
                  {"--repr", "1", "Centimetro", "Metro"},
                  "0.009999999776482582"},
        Converted{"MetreToCentimetre", {"1", "Metro", "Centimetro"}, "100"},
        Converted{"GermanNames", {"1", "Zentimeter", "Meter"}, ".00999999977648258"},
        Converted{"NegativeValue", {"-3", "Metro", "Centimetro"}, "-300"},
        Converted{"ExponentResult", {"1e20", "Metro", "Centimetro"}, "1E+22"},
        Converted{"HexadecimalValue", {"&HFF", "Metro", "Metro"}, "255"},
        Converted{"OctalValue", {"&o17", "Metro", "Metro"}, "15"},
        Converted{"DExponent", {"2D2", "Metro", "Centimetro"}, "20000"},
        Converted{"TrailingPoint", {"5.", "Metro", "Centimetro"}, "500"},
        Converted{"LeadingPoint", {".5", "Metro", "Centimetro"}, "50"},
        Converted{"OtherBlanksAround", {"\v\f5\r", "Metro", "Centimetro"}, "500"},
        Converted{"ThirtyThousandBlanksThenFive", {kBlanksThenFive, "Metro", "Centimetro"}, "500"},
        Converted{"DecimalsInItalian",
                  {"--decimals", "2", "--locale", "it_IT", "1234.5", "Metro", "Metro"},
                  "1.234,50"},
        Converted{"DecimalsWithEqualsSign",
                  {"--decimals=0", "--locale=C", "1234", "Metro", "Metro"},
                  "1,234."},
        Converted{"DecimalsScientificForOne",
                  {"--decimals", "2", "--locale", "it_IT", "1", "Metro", "Metro"},
                  "1,00E+00"},
        Converted{"CategoryChosen", {"--category", "4", "1", "Liter", "Hectoliter"}, ".01"},
        Converted{"CategoryWithEqualsSign", {"--category=5", "1", "Litro", "Litro"}, "1"},
        Converted{
            "DoubleDashBeforeANegativeExponent", {"--", "-1e3", "Metro", "Centimetro"}, "-100000"},
        Converted{"OptionsBeforeTheDoubleDash",
                  {"--repr", "--", "1", "Line", "Inch"},
                  "0.0833333358168602"}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    NumberSystems, ConvertTest,
    ::testing::Values(
        Converted{"DecimalToHexadecimal", {"255", "decimal", "hexadecimal"}, "FF"},
        Converted{"NamesInOtherLanguages", {"255", "decimali", "Binärzahlen"}, "11111111"},
        Converted{"FractionDropped", {"10.7", "decimal", "hexadecimal"}, "A"},
        Converted{"LargestBinary", {"4294967295.5", "decimal", "binary"}, std::string(32, '1')},
        Converted{"HexadecimalToBinary",
                  {"100000000", "hexadecimal", "binary"},
                  "1" + std::string(32, '0')},
        Converted{"BinaryToDecimal", {"1010", "binary", "decimal"}, "10"},
        Converted{"HexadecimalToDecimalWithDecimals",
                  {"--decimals", "2", "--locale", "it_IT", "FF", "hexadecimal", "decimal"},
                  "255,00"},
        // The same system on both sides copies the input, as the window does.
        Converted{"DecimalToDecimalCopies", {"10.7", "decimal", "decimal"}, "10.7"},
        Converted{"BinaryToBinaryCopies", {"0102", "binary", "binary"}, "0102"}),
    case_name);

struct Refused {
    const char* name;
    std::vector<std::string_view> arguments;
    std::vector<std::string> message_parts;
};

// Names the case in test listings and failure reports.
void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.name;
}

class ConvertErrorTest : public ::testing::TestWithParam<Refused> {};

TEST_P(ConvertErrorTest, IsAUsageErrorThatSaysWhy) {
    const Refused& c = GetParam();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    try {
        run_convert(c.arguments, in, out, err);
        FAIL() << "no error";
    } catch (const UsageError& error) {
        for (const auto& part : c.message_parts) {
            EXPECT_NE(std::string(error.what()).find(part), std::string::npos)
                << error.what() << " lacks " << part;
        }
    }
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, ConvertErrorTest,
    ::testing::Values(
        Refused{"PairInSeveralCategories",
                {"1", "Gill (english)", "Liter"},
                {"4 (liquidi)", "5 (aridi)", "--category"}},
        Refused{"UnknownUnit", {"1", "Metro", "Foo"}, {"unknown unit 'Foo'"}},
        Refused{"UnitNamesAreCaseSensitive", {"1", "metro", "Metro"}, {"unknown unit 'metro'"}},
        Refused{"NoCategoryHasBoth", {"1", "Metro", "Celsius"}, {"no category has both"}},
        Refused{
            "LettersAfterDigits", {"12abc", "Metro", "Centimetro"}, {"malformed number '12abc'"}},
        Refused{"DecimalComma", {"1,5", "Metro", "Centimetro"}, {"malformed number '1,5'"}},
        Refused{"EmptyValue", {"", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"OnlyBlanks", {" \t", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"SignAlone", {"+", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"PointAlone", {"-.", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"TwoPoints", {"1.2.3", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"BlankInside", {"1 2", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"ExponentWithoutDigits", {"1e+", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"HexadecimalWithoutDigits", {"&H", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"OctalWithEight", {"&O8", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"InfinityAfterTheDoubleDash",
                {"--", "-inf", "Metro", "Centimetro"},
                {"malformed number '-inf'"}},
        Refused{"LongMalformedValueIsCut",
                {kLongMalformedValue, "Metro", "Centimetro"},
                {"malformed number '111", "...' (40001 bytes)"}},
        Refused{"ValueBeyondTheDoubles", {"1e400", "Metro", "Centimetro"}, {"too large"}},
        Refused{"FortyThousandDigits", {kLongValue, "Metro", "Centimetro"}, {"too large"}},
        Refused{"CategoryThirteen",
                {"--category", "13", "1", "Metro", "Metro"},
                {"unknown category '13'"}},
        Refused{"UnitOutsideTheChosenCategory",
                {"--category", "1", "1", "Metro", "Celsius"},
                {"'Celsius'", "category 1"}},
        Refused{"TenDecimals", {"--decimals", "10", "1", "Metro", "Metro"}, {"0 to 9"}},
        Refused{"UnknownLocale", {"--locale", "xx_YY", "1", "Metro", "Metro"}, {"unknown locale"}},
        Refused{"EmptyLocale", {"--locale", "", "1", "Metro", "Metro"}, {"unknown locale ''"}},
        Refused{"UnknownOption", {"--fast", "1", "Metro", "Metro"}, {"unknown option '--fast'"}},
        Refused{"NegativeInfinityWithoutDoubleDash",
                {"-inf", "Metro", "Centimetro"},
                {"unknown option '-inf'"}},
        Refused{
            "FlagGivenTwice", {"--repr", "--repr", "1", "Line", "Inch"}, {"--repr given twice"}},
        Refused{"ValueGivenTwice",
                {"--category", "1", "--category=2", "1", "Metro", "Metro"},
                {"--category given twice"}},
        Refused{"ReprWithDecimals",
                {"--repr", "--decimals", "3", "1", "Metro", "Metro"},
                {"--repr and --decimals"}},
        Refused{"BatchWithCategory", {"--batch", "--category", "2"}, {"--category"}},
        Refused{"FlagWithAValue", {"--repr=yes", "1", "Line", "Inch"}, {"--repr takes no value"}},
        Refused{"OptionWithoutItsValue", {"1", "Metro", "Metro", "--decimals"}, {"needs a value"}},
        Refused{"TwoArguments", {"1", "Metro"}, {"VALUE FROM TO"}},
        Refused{"HexadecimalTooLarge", {"4294967296", "decimal", "hexadecimal"}, {"too large"}},
        Refused{"HexadecimalTooLargeBeforeTheFractionIsDropped",
                {"4294967295.5", "decimal", "hexadecimal"},
                {"too large"}},
        Refused{"BinaryTooLarge", {"200000000", "hexadecimal", "binary"}, {"too large"}},
        Refused{"BelowOne", {"0.5", "decimal", "binary"}, {"no positive whole number"}},
        Refused{"LowerCaseHexadecimal",
                {"ff", "hexadecimal", "decimal"},
                {"no positive whole number"}}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(ConvertBatch, OneLinePerConversionAndEmptyWhereThereIsNone) {
    const std::string input =
        "1\t1\tLine\tInch\n"
        "4\t1\tLiter\tHectoliter\r\n"
        "not a conversion\n"
        "12\t255\tdecimal\thexadecimal\n"
        "1\t1e400\tLega\tFermi\n"
        "1\t1\tMetro\tCelsius\n"
        "13\t1\tMetro\tMetro\n"
        "1\t12abc\tMetro\tMetro\n";
    EXPECT_EQ(batch(input, {"--repr"}).results,
              (std::vector<std::string>{"0.0833333358168602", "0.01", "", "FF", "", "", "", ""}));
}

TEST(ConvertBatch, EachLineWithoutResultIsReportedWithItsNumber) {
    const Batch run = batch("1\t1\tMetro\tCentimetro\n\n1\t1\tMetro\n1\tx\tMetro\tMetro\n");
    EXPECT_EQ(run.results, (std::vector<std::string>{"100", "", "", ""}));
    ASSERT_EQ(run.messages.size(), 3u);
    EXPECT_EQ(run.messages[0],
              "vantile-cli: line 2: CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, "
              "found 1 field");
    EXPECT_EQ(run.messages[1],
              "vantile-cli: line 3: CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, "
              "found 3 fields");
    EXPECT_EQ(run.messages[2], "vantile-cli: line 4: malformed number 'x'");
}

TEST(ConvertBatch, ALongValueGivesAnEmptyLineAndTheNextLinesStillConvert) {
    const Batch run = batch("1\t1\tMetro\tCentimetro\n1\t" + kLongValue +
                            "\tMetro\tCentimetro\n1\t2\tMetro\tCentimetro\n");
    EXPECT_EQ(run.results, (std::vector<std::string>{"100", "", "200"}));
    EXPECT_EQ(run.messages,
              (std::vector<std::string>{"vantile-cli: line 2: result too large for a double"}));
}

TEST(ConvertBatch, ALineOfManyTabsIsCountedNotSplit) {
    const Batch run = batch(std::string(100000, '\t') + "\n1\t1\tMetro\tCentimetro\n");
    EXPECT_EQ(run.results, (std::vector<std::string>{"", "100"}));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find("found 100001 fields"), std::string::npos) << run.messages[0];
}

TEST(ConvertBatch, ALineBeyondTheLongestIsRefusedAndReadingGoesOn) {
    const std::string too_long = "1\t1\tMetro\tCentimetro" + std::string(kLongestLine, ' ');
    const Batch run = batch(too_long + "\n1\t3\tMetro\tCentimetro\n");
    EXPECT_EQ(run.results, (std::vector<std::string>{"", "300"}));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0],
              "vantile-cli: line 1: longer than " + std::to_string(kLongestLine) + " bytes");
}

TEST(ConvertBatch, TakesNoPositionalArguments) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> arguments{"--batch", "1", "Metro", "Metro"};
    EXPECT_THROW(run_convert(arguments, in, out, err), UsageError);
}

}  // namespace
}  // namespace vantile::cli::testing
