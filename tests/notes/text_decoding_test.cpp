/*
 * Tests decode_text, which keeps valid UTF-8 as it is, drops a leading byte order mark, and reads
 * any other input as Windows-1252, giving each byte its UTF-8 form. A labelled table pins exact
 * outputs, including the malformed UTF-8 forms that force the Windows-1252 reading. A second test
 * feeds all 256 byte values and checks that the output is valid UTF-8.
 */
#include "notes/text_decoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using vantile::notes::decode_text;
using vantile::notes::is_valid_utf8;

struct Case {
    const char* what;
    std::string_view bytes;
    std::string_view text;
};

constexpr Case kCases[] = {
    {"ASCII", "plain text\r\n", "plain text\r\n"},
    {"UTF-8 stays", "caff\xC3\xA8 \xE2\x82\xAC \xF0\x9F\x98\x80",
     "caff\xC3\xA8 \xE2\x82\xAC \xF0\x9F\x98\x80"},
    {"the byte order mark is dropped", "\xEF\xBB\xBFtext", "text"},
    {"only a leading byte order mark is dropped", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
    {"Latin-1 letters", "caf\xE9", "caf\xC3\xA9"},
    {"the euro sign of Windows-1252", "\x80", "\xE2\x82\xAC"},
    {"quotes of Windows-1252", "\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
    {"an undefined byte is its control character", "\x81", "\xC2\x81"},
    {"after a byte order mark, invalid UTF-8 is Windows-1252", "\xEF\xBB\xBF\xE9", "\xC3\xA9"},
    {"an overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"a surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"a sequence cut short is not UTF-8", "\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
    {"above U+10FFFF is not UTF-8", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
};

TEST(DecodeText, ReadsUtf8OrWindows1252) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode_text(std::string(c.bytes)), c.text);
    }
}

TEST(DecodeText, TurnsAnyBytesIntoValidUtf8) {
    std::string all;
    // Counts down from 255, so NUL is the last input byte and should also be the last byte of the
    // output.
    for (int byte = 255; byte >= 0; --byte) all.push_back(static_cast<char>(byte));
    // Bytes such as 0xFF never occur in UTF-8, so this input is invalid and takes the Windows-1252
    // reading.
    EXPECT_FALSE(is_valid_utf8(all));
    const std::string text = decode_text(all);
    EXPECT_TRUE(is_valid_utf8(text));
    EXPECT_EQ(text.find(std::string_view("\0", 1)), text.size() - 1);  // NUL kept, at the end
}

}  // namespace
