/*
 * Checks that printable_quote wraps text in single quotes and keeps well-formed, printable UTF-8
 * characters as they are. It writes every other byte as \xHH in uppercase hex: NUL, C0 and C1
 * controls, DEL, and each byte of a lone, cut, overlong, surrogate or out-of-range sequence.
 * Backslashes are doubled so escapes stay unambiguous. Text over 60 characters is cut to 60,
 * followed by "..." and its length in bytes.
 */
#include "cli/printable_quote.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vantile::cli::testing {
namespace {

using namespace std::string_literals;

// One quoting case: the raw text and the exact quoted form expected.
struct Quoting {
    const char* name;
    std::string text;
    std::string shown;
};

// Names the case in test listings and failure reports.
void PrintTo(const Quoting& c, std::ostream* out) {
    *out << c.name;
}

class PrintableQuoteTest : public ::testing::TestWithParam<Quoting> {};

TEST_P(PrintableQuoteTest, ShowsTheTextSafely) {
    EXPECT_EQ(printable_quote(GetParam().text), GetParam().shown);
}

// The 60-character case is kept whole while the 30000-byte case is cut, which places the limit at
// exactly 60.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableQuoteTest,
    ::testing::Values(
        Quoting{"PlainText", "Metro", "'Metro'"}, Quoting{"Empty", "", "''"},
        Quoting{"AccentsAndSymbolsKept", "Fläche €", "'Fläche €'"},
        Quoting{"FourByteCharacterKept", "\xf0\x9f\x98\x80", "'\xf0\x9f\x98\x80'"},
        Quoting{"NulEscaped", "a\0b"s, "'a\\x00b'"},
        Quoting{"ControlCharactersEscaped", "\t\n\r\x1b\x7f", "'\\x09\\x0A\\x0D\\x1B\\x7F'"},
        Quoting{"BackslashDoubled", "a\\x00", "'a\\\\x00'"},
        Quoting{"C1ControlEscaped", "\xc2\x85", "'\\xC2\\x85'"},
        Quoting{"LoneContinuationByte", "\x80z", "'\\x80z'"},
        Quoting{"CutSequence", "ab\xc3", "'ab\\xC3'"},
        Quoting{"OverlongSlash", "\xc0\xaf", "'\\xC0\\xAF'"},
        Quoting{"OverlongThreeBytes", "\xe0\x80\xaf", "'\\xE0\\x80\\xAF'"},
        Quoting{"Surrogate", "\xed\xa0\x80", "'\\xED\\xA0\\x80'"},
        Quoting{"BeyondUnicode", "\xf4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},
        Quoting{"SixtyCharactersKept", std::string(60, 'x'), "'" + std::string(60, 'x') + "'"},
        Quoting{"LongTextCutWithItsLength", std::string(30000, '1'),
                "'" + std::string(60, '1') + "...' (30000 bytes)"},
        Quoting{"CutCountsCharactersNotBytes", std::string(40, 'a') + std::string(40, '\0'),
                "'" + std::string(40, 'a') +
                    [] {
                        // Builds 20 escaped NULs. The cut happens after 40 letters plus 20 NULs,
                        // which is 60 characters even though the escapes take 120 bytes, and the
                        // length shown is still the 80 input bytes.
                        std::string escaped;
                        for (int i = 0; i < 20; ++i) escaped += "\\x00";
                        return escaped;
                    }() +
                    "...' (80 bytes)"}),
    [](const ::testing::TestParamInfo<Quoting>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantile::cli::testing
