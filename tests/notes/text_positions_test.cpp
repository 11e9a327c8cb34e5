#include "notes/text_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Places in a text box's UTF-16 text and in the model's UTF-8 text, with LF or CR LF line breaks.
namespace vantile::notes {
namespace {

struct PositionCase {
    const char* name;
    std::u16string_view shown;  // the box's text
    std::string_view model;     // the same text as the model holds it
};

// Characters of one to four UTF-8 bytes, a surrogate pair and CR LF line breaks.
constexpr PositionCase kCases[] = {
    {"ASCII", u"abc", "abc"},
    {"two and three bytes", u"\u00E8\u20AC", "\xC3\xA8\xE2\x82\xAC"},
    {"a surrogate pair", u"a\U0001F600b",
     "a\xF0\x9F\x98\x80"
     "b"},
    {"CR LF line breaks", u"a\r\nb\r\n", "a\nb\n"},
};

TEST(TextPositions, EveryPlaceOfTheBoxMapsToTheModelAndBack) {
    for (const PositionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::size_t line_break = c.shown.find(u'\r') == std::u16string_view::npos ? 1 : 2;
        EXPECT_EQ(utf8_offset(c.shown, c.shown.size(), line_break), c.model.size());
        EXPECT_EQ(utf16_position(c.shown, c.model.size(), line_break), c.shown.size());
        EXPECT_EQ(utf16_length(c.model, line_break), c.shown.size());
    }
}

TEST(TextPositions, APlaceInsideACharacterOrALineBreakMovesToItsEnd) {
    constexpr std::u16string_view shown = u"\U0001F600\r\nz";
    constexpr std::size_t kCrLf = 2;
    // After the pair's first half, and between CR and LF.
    EXPECT_EQ(utf8_offset(shown, 1, kCrLf), 4u);
    EXPECT_EQ(utf8_offset(shown, 3, kCrLf), 5u);
    EXPECT_EQ(utf16_position(shown, 2, kCrLf), 2u);
    EXPECT_EQ(utf16_position(shown, 5, kCrLf), 4u);
    EXPECT_EQ(utf16_position(shown, 6, kCrLf), 5u);
}

}  // namespace
}  // namespace vantile::notes
