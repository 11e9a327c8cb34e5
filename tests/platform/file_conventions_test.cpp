/*
 * Table tests for the two line-break conversions. with_system_line_breaks turns each lone line
 * feed into the system's own break. with_program_line_breaks turns each CRLF back into one line
 * feed on every system.
 */
#include "platform/file_conventions.h"

#include <gtest/gtest.h>

#include <string>

namespace vantile::platform {
namespace {

struct LineBreakCase {
    const char* name;
    std::string text;
    std::string on_linux;
    std::string on_windows;
};

// Each case holds the expected text for both systems and the preprocessor picks the column, so one
// table serves Windows and Linux builds alike.
const LineBreakCase kLineBreakCases[] = {
    {"empty text", "", "", ""},
    {"one line without a break", "abc", "abc", "abc"},
    {"lines ending with a line feed", "a\nb\n", "a\nb\n", "a\r\nb\r\n"},
    {"a text that starts with a line feed", "\nx", "\nx", "\r\nx"},
    {"empty lines", "\n\n", "\n\n", "\r\n\r\n"},
    {"breaks already CRLF stay as they are", "a\r\nb\r\n", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"a carriage return alone stays", "a\rb", "a\rb", "a\rb"},
    {"mixed breaks", "a\r\nb\nc", "a\r\nb\nc", "a\r\nb\r\nc"},
};

TEST(WithSystemLineBreaks, WritesEachLineBreakAsTextFilesOfTheSystemEndTheirLines) {
    for (const LineBreakCase& c : kLineBreakCases) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        EXPECT_EQ(with_system_line_breaks(c.text), c.on_windows);
#else
        EXPECT_EQ(with_system_line_breaks(c.text), c.on_linux);
#endif
    }
}

struct ProgramLineBreakCase {
    const char* name;
    std::string text;
    std::string expected;
};

TEST(WithProgramLineBreaks, ReadsEachCrLfAsOneLineFeedOnEverySystem) {
    const ProgramLineBreakCase cases[] = {
        {"empty text", "", ""},
        {"breaks CRLF", "a\r\nb\r\n", "a\nb\n"},
        {"breaks already a line feed stay", "a\nb\n", "a\nb\n"},
        {"mixed breaks", "\r\na\nb\r\n\r\n", "\na\nb\n\n"},
        {"a carriage return alone stays, at the end too", "a\rb\r", "a\rb\r"},
        {"a carriage return before a CRLF stays", "a\r\r\nb", "a\r\nb"},
    };
    // In "a\r\r\nb" only the final \r\n forms a pair, so the first carriage return survives and
    // the result is "a\r\nb".
    for (const ProgramLineBreakCase& c : cases) {
        EXPECT_EQ(with_program_line_breaks(c.text), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace vantile::platform
