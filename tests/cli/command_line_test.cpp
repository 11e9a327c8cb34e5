/*
 * Exercises the vantile-cli entry points end to end. run_vantile_cli returns the exit status and
 * what went to stdout and stderr, while the output-failure suite calls run_command_line directly
 * with its own streams. Help, usage, version, bad-input and batch cases fix which stream each text
 * goes to and when the status is 0, 1 or 2. FullOutput plays a stream that stops taking bytes, so
 * a failed write and the input left unread can be checked.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/run_command.h"

namespace vantile::cli::testing {
namespace {

// Comparing rfind(prefix, 0) with 0 checks only that the text starts with the usage line.
TEST(CommandLine, WithoutArgumentsTheUsageGoesToStderrWithExitCodeTwo) {
    const Ran ran = run_vantile_cli({});
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err.rfind("usage: vantile-cli COMMAND", 0), 0u) << ran.err;
}

TEST(CommandLine, HelpGoesToStdoutWithExitCodeZero) {
    // Help as a command, as a short or long option, or after a command's other arguments gives
    // usage on stdout, status 0 and an empty stderr.
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"--help"}, {"-h"}, {"help"}, {"convert", "1", "--help"}, {"session", "-h"}}) {
        const Ran ran = run_vantile_cli(arguments);
        EXPECT_EQ(ran.status, 0) << arguments.back();
        EXPECT_EQ(ran.out.rfind("usage: vantile-cli COMMAND", 0), 0u) << arguments.back();
        EXPECT_EQ(ran.err, "");
    }
}

TEST(CommandLine, HelpAfterTheDoubleDashIsAnArgument) {
    // After "--" every word is positional, so "--help" becomes convert's VALUE and is refused as a
    // number.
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

// The expected message lacks the "vantile-cli: " prefix and the line feed that the test adds
// around it.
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

// Forty thousand digits parse but overflow a double. The 5000-byte command is echoed cut to its
// first 60 bytes, then "..." and its full length.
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
                "command1 17\n",
                "line 1 'command1 17': takes a whole number from 0 to 16"}),
    [](const ::testing::TestParamInfo<Failing>& info) { return std::string(info.param.name); });

TEST(CommandLine, BatchReportsBadLinesAndExitsWithOne) {
    const Ran ran = run_vantile_cli({"convert", "--batch"}, "1\t1\tMetro\tCentimetro\nx\n");
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "100\n\n");
    EXPECT_EQ(ran.err,
              "vantile-cli: line 2: CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, found 1 field\n");
}

// An output that takes `room` bytes and then no more, as a full disk or a closed pipe.
class FullOutput : public std::streambuf {
  public:
    explicit FullOutput(std::size_t room) : room_(room) {}

  protected:
    // No put area is ever set, so every character reaches overflow and spends one byte of room.
    // Once room is 0, the returned eof makes the ostream set badbit. not_eof makes a call with eof
    // report success.
    int_type overflow(int_type c) override {
        if (room_ == 0) return traits_type::eof();
        --room_;
        return traits_type::not_eof(c);
    }

  private:
    std::size_t room_;
};

struct OutputFailure {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string input;
    std::size_t room;
};

void PrintTo(const OutputFailure& failure, std::ostream* out) {
    *out << failure.name;
}

// Twenty thousand batch lines; every other one has no result when `bad` is set.
std::string batch_lines(bool bad) {
    std::string lines;
    for (int i = 0; i < 10'000; ++i)
        lines += bad ? "x\n1\t1\tm\tcm\n" : "1\t1\tm\tcm\n1\t2\tm\tcm\n";
    return lines;
}

class OutputFailureTest : public ::testing::TestWithParam<OutputFailure> {};

// The first write that fails ends the command: one message, status 1, the rest of the input
// left unread.
TEST_P(OutputFailureTest, StopsAtOnceWithOneLineAndStatusOne) {
    const OutputFailure& failure = GetParam();
    std::istringstream in(failure.input);
    FullOutput full(failure.room);
    std::ostream out(&full);
    std::ostringstream err;
    const int status = run_command_line(failure.arguments, in, out, err);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), "vantile-cli: the output could not be written\n");
    // Bytes still in the buffer show that the command stopped reading at the failure. Commands
    // given no input skip this check.
    if (!failure.input.empty()) {
        EXPECT_GT(in.rdbuf()->in_avail(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OutputFailureTest,
    ::testing::Values(
        OutputFailure{"BatchOfGoodLines", {"convert", "--batch"}, batch_lines(false), 10},
        OutputFailure{"BatchWithBadLines", {"convert", "--batch"}, batch_lines(true), 0},
        // The bad line would end the session with status 2, were it read.
        OutputFailure{"SessionState", {"session"}, "show\nshow\nnonsense\n", 0},
        OutputFailure{"Help", {"--help"}, "", 10},
        OutputFailure{"Conversion", {"convert", "5", "ft", "cm"}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantile::cli::testing
