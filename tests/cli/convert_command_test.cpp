#include "cli/convert_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "tests/cli/run_command.h"

namespace vantile::cli::testing {
namespace {

std::string convert(std::initializer_list<std::string_view> arguments,
                    const std::string& input = "") {
    return run(run_convert, arguments, input);
}

struct Converted {
    std::vector<std::string_view> arguments;
    std::string printed;
};

class ConvertTest : public ::testing::TestWithParam<Converted> {};

TEST_P(ConvertTest, PrintsTheResult) {
    const Converted& c = GetParam();
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(run_convert(c.arguments, in, out), 0);
    EXPECT_EQ(out.str(), c.printed + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Values, ConvertTest,
    ::testing::Values(
        Converted{{"--repr", "1", "Line", "Inch"}, "0.0833333358168602"},
        Converted{{"--repr", "1", "Centimetro", "Metro"}, "0.009999999776482582"},
        Converted{{"1", "Metro", "Centimetro"}, "100"},
        Converted{{"1", "Zentimeter", "Meter"}, ".00999999977648258"},
        Converted{{"-3", "Metro", "Centimetro"}, "-300"},
        Converted{{"1e20", "Metro", "Centimetro"}, "1E+22"},
        Converted{{"&HFF", "Metro", "Metro"}, "255"},
        Converted{{"--decimals", "2", "--locale", "it_IT", "1234.5", "Metro", "Metro"}, "1.234,50"},
        Converted{{"--decimals=0", "--locale=C", "1234", "Metro", "Metro"}, "1,234."},
        Converted{{"--decimals", "2", "--locale", "it_IT", "1", "Metro", "Metro"}, "1,00E+00"},
        Converted{{"--category", "4", "1", "Liter", "Hectoliter"}, ".01"},
        Converted{{"--category=5", "1", "Litro", "Litro"}, "1"}));

INSTANTIATE_TEST_SUITE_P(
    NumberSystems, ConvertTest,
    ::testing::Values(Converted{{"255", "decimal", "hexadecimal"}, "FF"},
                      Converted{{"255", "decimali", "Binärzahlen"}, "11111111"},
                      Converted{{"10.7", "decimal", "hexadecimal"}, "A"},
                      Converted{{"4294967295.5", "decimal", "binary"}, std::string(32, '1')},
                      Converted{{"100000000", "hexadecimal", "binary"}, "1" + std::string(32, '0')},
                      Converted{{"1010", "binary", "decimal"}, "10"},
                      Converted{
                          {"--decimals", "2", "--locale", "it_IT", "FF", "hexadecimal", "decimal"},
                          "255,00"},
                      // The same system on both sides copies the input, as the window does.
                      Converted{{"10.7", "decimal", "decimal"}, "10.7"},
                      Converted{{"0102", "binary", "binary"}, "0102"}));

struct Refused {
    std::vector<std::string_view> arguments;
    std::vector<std::string> message_parts;
};

class ConvertErrorTest : public ::testing::TestWithParam<Refused> {};

TEST_P(ConvertErrorTest, IsAUsageErrorThatSaysWhy) {
    const Refused& c = GetParam();
    std::istringstream in;
    std::ostringstream out;
    try {
        run_convert(c.arguments, in, out);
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
        Refused{{"1", "Gill (english)", "Liter"}, {"4 (liquidi)", "5 (aridi)", "--category"}},
        Refused{{"1", "Metro", "Foo"}, {"unknown unit 'Foo'"}},
        Refused{{"1", "metro", "Metro"}, {"unknown unit 'metro'"}},
        Refused{{"1", "Metro", "Celsius"}, {"no category has both"}},
        Refused{{"12abc", "Metro", "Centimetro"}, {"malformed number '12abc'"}},
        Refused{{"1,5", "Metro", "Centimetro"}, {"malformed number '1,5'"}},
        Refused{{"", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{{"1e400", "Metro", "Centimetro"}, {"too large"}},
        Refused{{"--category", "13", "1", "Metro", "Metro"}, {"unknown category '13'"}},
        Refused{{"--category", "1", "1", "Metro", "Celsius"}, {"'Celsius'", "category 1"}},
        Refused{{"--decimals", "10", "1", "Metro", "Metro"}, {"0 to 9"}},
        Refused{{"--locale", "xx_YY", "1", "Metro", "Metro"}, {"unknown locale"}},
        Refused{{"--fast", "1", "Metro", "Metro"}, {"unknown option '--fast'"}},
        Refused{{"1", "Metro"}, {"VALUE FROM TO"}},
        Refused{{"4294967296", "decimal", "hexadecimal"}, {"too large"}},
        Refused{{"4294967295.5", "decimal", "hexadecimal"}, {"too large"}},
        Refused{{"200000000", "hexadecimal", "binary"}, {"too large"}},
        Refused{{"0.5", "decimal", "binary"}, {"no positive whole number"}},
        Refused{{"ff", "hexadecimal", "decimal"}, {"no positive whole number"}}));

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
    EXPECT_EQ(lines_of(convert({"--batch", "--repr"}, input)),
              (std::vector<std::string>{"0.0833333358168602", "0.01", "", "FF", "", "", "", ""}));
}

TEST(ConvertBatch, TakesNoPositionalArguments) {
    EXPECT_THROW(convert({"--batch", "1", "Metro", "Metro"}), UsageError);
}

}  // namespace
}  // namespace vantile::cli::testing
