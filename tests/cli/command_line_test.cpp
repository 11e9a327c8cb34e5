#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/run_command.h"

namespace vantile::cli::testing {
namespace {

TEST(CommandLine, WithoutArgumentsTheUsageGoesToStderrWithExitCodeTwo) {
    const Ran ran = run_vantile_cli({});
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err.rfind("usage: vantile-cli COMMAND", 0), 0u) << ran.err;
}

TEST(CommandLine, HelpGoesToStdoutWithExitCodeZero) {
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"--help"}, {"-h"}, {"help"}, {"convert", "1", "--help"}, {"session", "-h"}}) {
        const Ran ran = run_vantile_cli(arguments);
        EXPECT_EQ(ran.status, 0) << arguments.back();
        EXPECT_EQ(ran.out.rfind("usage: vantile-cli COMMAND", 0), 0u) << arguments.back();
        EXPECT_EQ(ran.err, "");
    }
}

TEST(CommandLine, HelpAfterTheDoubleDashIsAnArgument) {
    const Ran ran = run_vantile_cli({"convert", "--", "--help", "Metro", "Metro"});
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "vantile-cli: malformed number '--help'\n");
}

TEST(CommandLine, HelpStatesTheExitStatuses) {
    const Ran ran = run_vantile_cli({"--help"});
    EXPECT_NE(ran.out.find("Exit status, for every command: 0 done; 1 a batch line had no result"),
              std::string::npos);
    EXPECT_NE(ran.out.find("2 bad usage or input"), std::string::npos);
}

TEST(CommandLine, VersionNamesTheProgram) {
    const Ran ran = run_vantile_cli({"--version"});
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out.rfind("vantile-cli ", 0), 0u) << ran.out;
}

struct Failing {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string input;
    std::string message;
};

// Names the case in test listings and failure reports.
void PrintTo(const Failing& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineBadInputTest : public ::testing::TestWithParam<Failing> {};

TEST_P(CommandLineBadInputTest, OneLineOnStderrAndExitCodeTwo) {
    const Failing& c = GetParam();
    const Ran ran = run_vantile_cli(c.arguments, c.input);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "vantile-cli: " + c.message + "\n");
}

const std::string kLongValue(40000, '1');
const std::string kLongCommand(5000, 'c');

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineBadInputTest,
    ::testing::Values(
        Failing{"LongValue",
                {"convert", kLongValue, "Metro", "Centimetro"},
                "",
                "result too large for a double"},
        Failing{"UnknownCommand", {"frobnicate"}, "", "unknown command 'frobnicate'"},
        Failing{"LongUnknownCommandIsCut",
                {kLongCommand},
                "",
                "unknown command '" + std::string(60, 'c') + "...' (5000 bytes)"},
        Failing{"InvalidUtf8InAUnit",
                {"convert", "1", "Met\xe9ro", "Metro"},
                "",
                "unknown unit 'Met\\xE9ro'; did you mean 'Metro', 'Meter' or 'metre'?"},
        Failing{
            "OptionTwiceInUnits", {"units", "--lang", "en", "--lang=de"}, "", "--lang given twice"},
        Failing{"SessionWithAnArgument",
                {"session", "show"},
                "",
                "session reads its events from stdin"},
        Failing{"SessionEventOutOfRange",
                {"session"},
                "key 17\n",
                "line 1 'key 17': takes a whole number from 0 to 16"}),
    [](const ::testing::TestParamInfo<Failing>& info) { return std::string(info.param.name); });

TEST(CommandLine, BatchReportsBadLinesAndExitsWithOne) {
    const Ran ran = run_vantile_cli({"convert", "--batch"}, "1\t1\tMetro\tCentimetro\nx\n");
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "100\n\n");
    EXPECT_EQ(ran.err,
              "vantile-cli: line 2: CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, found 1 field\n");
}

}  // namespace
}  // namespace vantile::cli::testing
