/*
 * Checks wide_name and utf8_name, which convert between UTF-8 text and UTF-16 names: each case in
 * kNames must convert exactly in both directions. Malformed input in either direction must raise a
 * std::system_error whose code value is EILSEQ.
 */
#include "platform/windows/system_names.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace vantile::platform::windows {
namespace {

struct NameCase {
    const char* name;
    std::string utf8;
    std::wstring utf16;
};

// The last case is the only one where one character takes two UTF-16 units and four UTF-8 bytes;
// the empty case checks that nothing in gives nothing out.
const NameCase kNames[] = {
    {"empty", "", L""},
    {"ASCII with a drive", "C:\\notes\\a.txt", L"C:\\notes\\a.txt"},
    {"Latin-1 letters",
     "Gr\xC3\xBC\xC3\x9F"
     "e",
     L"Gr\u00FC\u00DF"
     L"e"},
    {"euro sign", "\xE2\x82\xAC", L"\u20AC"},
    {"CJK", "\xE6\x97\xA5\xE6\x9C\xAC", L"\u65E5\u672C"},
    {"outside the BMP: a surrogate pair", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
};

TEST(SystemNames, Utf8NamesBecomeUtf16AndBack) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wide_name(c.utf8), c.utf16);
        EXPECT_EQ(utf8_name(c.utf16), c.utf8);
    }
}

struct BadUtf8Case {
    const char* name;
    std::string bytes;
};

TEST(SystemNames, TextNotInUtf8IsRefused) {
    const BadUtf8Case cases[] = {
        {"a byte that never starts a character", "a\xFF"},
        {"a sequence cut short", "a\xC3"},
        {"an encoded surrogate", "\xED\xA0\x80"},
        {"an overlong slash", "\xC0\xAF"},
    };
    for (const BadUtf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ADD_FAILURE is reached only if wide_name returns; an exception of another type than
        // std::system_error is not caught here and fails the whole test.
        try {
            wide_name(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code().value(), EILSEQ);
        }
    }
}

TEST(SystemNames, ALoneSurrogateIsRefused) {
    try {
        utf8_name(std::wstring(L"a") + wchar_t(0xD800));
        ADD_FAILURE() << "no error";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EILSEQ);
    }
}

}  // namespace
}  // namespace vantile::platform::windows
