/*
 * Checks json_string on a table of texts. Each text must become exactly the expected JSON string
 * literal, and that literal must be valid UTF-8 as notes::is_valid_utf8 judges it. The cases cover
 * escaped quotes, backslashes and control characters, UTF-8 kept as it is, and input that is not
 * UTF-8.
 */
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "notes/text_decoding.h"

namespace vantile::cli {
namespace {

struct JsonCase {
    const char* case_name;
    std::string_view text;
    std::string_view json;
};

// Lets gtest print a case by its name in failure output.
std::ostream& operator<<(std::ostream& out, const JsonCase& test) {
    return out << test.case_name;
}

class JsonStringTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonStringTest, IsValidUtf8Json) {
    const std::string json = json_string(GetParam().text);
    EXPECT_EQ(json, GetParam().json);
    EXPECT_TRUE(notes::is_valid_utf8(json)) << json;
}

constexpr JsonCase kJsonCases[] = {
    {"PlainText", "Metro", "\"Metro\""},
    {"QuotesAndBackslashes", "a\"b\\c", "\"a\\\"b\\\\c\""},
    {"LineBreaksAndTabs", "a\nb\rc\td", "\"a\\nb\\rc\\td\""},
    {"OtherControlCharacters", std::string_view("\0\x1f", 2), "\"\\u0000\\u001f\""},
    {"Utf8KeptAsItIs", "°F ’", "\"°F ’\""},
    {"LoneByteReadAsWindows1252", "a\xffz", "\"a\xc3\xbfz\""},
    {"EuroSignOfWindows1252", "\x80 5", "\"\xe2\x82\xac 5\""},
    // One byte that is not UTF-8 makes the whole text Windows-1252, as a notes file is read.
    {"MixedTextReadAsWindows1252", "\xc3\xa9\xe9", "\"\xc3\x83\xc2\xa9\xc3\xa9\""},
    {"CutSequence", "\xe2\x82", "\"\xc3\xa2\xe2\x80\x9a\""},
    {"Empty", "", "\"\""},
};

// The generator makes each case_name the test's name, so case names must stay unique and be made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, JsonStringTest, ::testing::ValuesIn(kJsonCases),
                         [](const auto& info) { return std::string(info.param.case_name); });

}  // namespace
}  // namespace vantile::cli
