/*
 * Table-driven tests of data_field_lines, which turns comma-separated text into the lines that
 * loading adds to the notes, one line per field. Each case pairs a reading rule with an input and
 * the exact expected output. The rules cover quoting, CR, LF and CR LF line ends, blanks around
 * fields and empty fields. A second test feeds all 256 byte values in one text and checks that no
 * ordinary byte is lost or doubled.
 */
#include "notes/data_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using vantile::notes::data_field_lines;

struct Case {
    const char* rule;
    // A string_view keeps an explicit length, so an input built with the sv suffix can hold NUL
    // bytes.
    std::string_view file;
    std::string_view lines;  // what loading adds to the notes
};

using namespace std::string_view_literals;

// The NUL case uses the sv suffix on both strings; a plain literal would make a view that ends at
// the first NUL.
constexpr Case kCases[] = {
    {"a quoted field keeps its comma", R"(word, "quoted, text")", "word\nquoted, text\n"},
    {"comma and every kind of line end end a field", "a,b\r\nc\nd\re", "a\nb\nc\nd\ne\n"},
    {"CR LF is one line end, LF CR two", "a\r\n\n\rb", "a\n\n\nb\n"},
    {"spaces before a field are skipped", "  a,   b", "a\nb\n"},
    {"a tab before a field is kept", "\ta, \tb", "\ta\n\tb\n"},
    {"a tab before a quote leaves the field unquoted", "\t\"q, r\"", "\t\"q\nr\"\n"},
    {"spaces at the end of an unquoted field are dropped", "a  ,b \r\nc ", "a\nb\nc\n"},
    {"a tab at the end of an unquoted field is kept", "a\t,b \t\nc", "a\t\nb \t\nc\n"},
    {"blanks inside an unquoted field stay", "two  words,x", "two  words\nx\n"},
    {"blanks inside quotes stay", R"(" a ",b)", " a \nb\n"},
    {"empty fields stay", "a,,b", "a\n\nb\n"},
    {"a comma at the end of a line is followed by an empty field", "a,\nb", "a\n\nb\n"},
    {"a comma at the end of the text is followed by an empty field", "a,", "a\n\n"},
    {"an empty line is an empty field", "a\n\nb", "a\n\nb\n"},
    {"a line of blanks is an empty field", "a\n   \nb", "a\n\nb\n"},
    {"the last line end starts no field", "a\n", "a\n"},
    {"a lone line end is one empty field", "\n", "\n"},
    {"an empty text has no fields", "", ""},
    {"line ends inside quotes become line breaks", "\"x\r\ny\rz\",w", "x\ny\nz\nw\n"},
    {"a text ending inside quotes keeps that text", R"(a, "unfinished, field)",
     "a\nunfinished, field\n"},
    {"an unfinished quote keeps its line ends", "\"one\ntwo", "one\ntwo\n"},
    {"text after the closing quote is added to the field", R"("ab"cd ,e)", "abcd\ne\n"},
    {"a quote inside an unquoted field is a character", R"(ab"c,d)", "ab\"c\nd\n"},
    {"two quotes are an empty quoted field", R"("",x)", "\nx\n"},
    {"a quoted field before a line end", "\"q\"\nr", "q\nr\n"},
    {"NUL bytes are characters", "a\0b,c"sv, "a\0b\nc\n"sv},
    {"UTF-8 passes through", "caffè,€", "caffè\n€\n"},
};

TEST(DataFieldLines, FollowTheReadingRules) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rule);
        // Builds the string from the whole view, embedded NULs included.
        EXPECT_EQ(data_field_lines(std::string(c.file)), c.lines);
    }
}

TEST(DataFieldLines, ReadEveryByteValueWithoutLosingAnyOtherThanSeparators) {
    // Every byte that is neither a separator, a quote nor a space comes out once.
    std::string all;
    // Bytes 0 to 255 in order form a single text. Its commas and line ends split it into fields,
    // so each other byte should come out once.
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    const std::string lines = data_field_lines(all);
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // These bytes may be consumed as separators, quotes or skipped blanks, so their counts are
        // not fixed; a tab is counted because a tab is kept.
        if (c == ',' || c == '\r' || c == '\n' || c == '"' || c == ' ') continue;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c), 1) << "byte " << byte;
    }
}

}  // namespace
