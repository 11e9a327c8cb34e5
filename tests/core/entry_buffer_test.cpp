/*
 * Checks that EntryBuffer's running value always equals what runtime::numeric_value reads from the
 * whole text. This holds after each appended character, after backspaces, sign changes and clears,
 * and through a long random run. The two values are compared bit for bit. Other tests cover
 * point(), the index of the first point among the keys, which does not move when a leading minus
 * comes or goes. They also cover mark(), unchanged() and rewrites(), which tell a display which
 * keys stayed the same.
 */
#include "core/entry_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "runtime/numeric_value.h"

namespace vantile::core::testing {
namespace {

// Doubles compared bit for bit, so that a sign of zero or a last bit also count.
::testing::AssertionResult same_bits(double actual, double expected) {
    // memcmp on the bytes makes 0.0 and -0.0 differ, and lets a NaN match only identical NaN bits,
    // where == would behave otherwise.
    if (std::memcmp(&actual, &expected, sizeof actual) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " instead of " << expected;
}

// The buffer's value matches a whole reading of its text after every appended character.
void expect_every_prefix_read_alike(const std::string& text) {
    EntryBuffer buffer;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Appending one character at a time checks every prefix of the text, not just the whole.
        buffer.append(text.substr(i, 1));
        ASSERT_TRUE(same_bits(buffer.value(), runtime::numeric_value(buffer.text())))
            << "after " << i + 1 << " characters";
    }
    EXPECT_EQ(buffer.text(), text);
}

// The exact decimal text of 2^-n: the digits of 5^n, n places after the point.
std::string power_of_half(int n) {
    std::string digits = "1";
    // Multiplies the decimal string by 5, n times, from the rightmost digit with a carry: for n =
    // 3, "1" becomes "5", "25", then "125".
    for (int i = 0; i < n; ++i) {
        int carry = 0;
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            const int product = (*digit - '0') * 5 + carry;
            *digit = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry != 0) digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    // For n of at least 1, 5^n has at most n digits, so the zero padding is never negative: n = 3
    // gives "0.125" and n = 4 gives "0.0625".
    return "0." + std::string(static_cast<std::size_t>(n) - digits.size(), '0') + digits;
}

struct Text {
    const char* name;
    std::string text;
};

// Names the case in test listings and failure reports.
void PrintTo(const Text& c, std::ostream* out) {
    *out << c.name;
}

class EntryBufferTextTest : public ::testing::TestWithParam<Text> {};

TEST_P(EntryBufferTextTest, ValueOfEveryPrefixIsItsNumericValue) {
    expect_every_prefix_read_alike(GetParam().text);
}

// Cases include texts a keypad stops at partway, such as a lone sign, point or exponent mark.
// Others use prefixed hexadecimal and octal, blanks and carriage returns, and digit counts or
// exponents far beyond a double. The lambda names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Texts, EntryBufferTextTest,
    ::testing::Values(Text{"DigitsAndPoint", "123.456"}, Text{"ZerosAfterThePoint", "0.000123"},
                      Text{"LeadingZeros", "00070.5"}, Text{"SecondPointEndsTheNumber", "1.5.2"},
                      Text{"Negative", "-12.5"}, Text{"Positive", "+7"}, Text{"TwoSigns", "--5"},
                      Text{"PointAlone", "."}, Text{"SignAlone", "-"}, Text{"Exponents", "1E5"},
                      Text{"NegativeDExponent", "25D-3"}, Text{"ExponentWithoutDigits", "1E+"},
                      Text{"ExponentWithTwoSigns", "1e+-5"}, Text{"ExponentWithoutMantissa", "E5"},
                      Text{"PointThenExponent", ".E5"}, Text{"HexadecimalLetters", "12AB3"},
                      Text{"HexadecimalPrefix", "&HFF"}, Text{"OctalPrefix", "&o17"},
                      Text{"SkippedBlanks", " 1 2\t.\n5"}, Text{"CarriageReturnEnds", "12\r3"},
                      Text{"ManyWholeDigits", std::string(400, '7')},
                      Text{"ManyWholeDigitsBackInRange", std::string(400, '1') + "E-395"},
                      Text{"ManyDecimals", "0." + std::string(900, '3')},
                      Text{"NonZeroDigitBeyondTheKeptOnes",
                           "1." + std::string(850, '0') + "1" + std::string(10, '0')},
                      // Exactly half the smallest subnormal reads as 0; a 1 far beyond the kept
                      // digits makes it the smallest subnormal.
                      Text{"HalfTheSmallestSubnormalThenABit",
                           power_of_half(1075) + std::string(100, '0') + "1"},
                      Text{"HugeExponent", "1e99999999999999999999999"},
                      Text{"HugeNegativeExponent", "5e-99999999999999999999999"},
                      Text{"ZeroWithHugeExponent", "0e99999999999999999999999"}),
    [](const ::testing::TestParamInfo<Text>& info) { return std::string(info.param.name); });

TEST(EntryBuffer, BackspaceAndChangeOfSignKeepTheValueOfTheText) {
    EntryBuffer buffer;
    buffer.append("12.5");
    // insert_minus puts the minus in front, and pop_back then removes the last key, so -12.5
    // becomes -12.
    buffer.insert_minus();
    EXPECT_EQ(buffer.text(), "-12.5");
    EXPECT_EQ(buffer.value(), -12.5);
    buffer.pop_back();
    EXPECT_EQ(buffer.text(), "-12.");
    EXPECT_EQ(buffer.value(), -12);
    buffer.erase_front();
    buffer.append("75");
    EXPECT_EQ(buffer.text(), "12.75");
    EXPECT_EQ(buffer.value(), 12.75);
    buffer.clear();
    EXPECT_EQ(buffer.value(), 0);
    // On an empty buffer the minus is the only character, so one pop_back empties the buffer, and
    // a further pop_back leaves it empty with value 0.
    buffer.insert_minus();
    buffer.pop_back();
    EXPECT_TRUE(buffer.empty());
    buffer.pop_back();
    EXPECT_EQ(buffer.text(), "");
    EXPECT_EQ(buffer.value(), 0);
}

TEST(EntryBuffer, TextsTheKeypadNeverMakesAreStillReadRight) {
    EntryBuffer hexadecimal;
    // With the "&H" prefix, FF reads as 255 and F as 15 after a backspace; a minus before the
    // prefix makes the text unreadable, so its value is 0.
    hexadecimal.append("&HFF");
    EXPECT_EQ(hexadecimal.value(), 255);
    hexadecimal.pop_back();
    EXPECT_EQ(hexadecimal.value(), 15);
    hexadecimal.insert_minus();
    EXPECT_EQ(hexadecimal.value(), 0) << "-&HF is no number";

    EntryBuffer signed_keys;
    signed_keys.append("+5");
    signed_keys.insert_minus();
    EXPECT_EQ(signed_keys.value(), 0) << "-+5 is no number";
    // Popping the appended 5 brings back "-+5", still 0; erase_front then leaves "+5", which reads
    // as 5.
    signed_keys.append("5");
    signed_keys.pop_back();
    EXPECT_EQ(signed_keys.value(), 0);
    signed_keys.erase_front();
    EXPECT_EQ(signed_keys.value(), 5);
}

TEST(EntryBuffer, BackspacesOverManyKeysGoBackToEarlierValues) {
    // Past several kept readings and the kept digits, and back below them.
    const std::string keys = "0." + std::string(1000, '3') + "7" + std::string(300, '0');
    EntryBuffer buffer;
    buffer.append(keys);
    // length-- > 0 visits every length from size - 1 down to 0, with one pop_back each.
    for (std::size_t length = keys.size(); length-- > 0;) {
        buffer.pop_back();
        ASSERT_EQ(buffer.text(), keys.substr(0, length));
        ASSERT_TRUE(same_bits(buffer.value(), runtime::numeric_value(buffer.text())))
            << "after going back to " << length << " keys";
    }
}

TEST(EntryBuffer, PointIsWhereTheFirstPointIs) {
    EntryBuffer buffer;
    buffer.append("12");
    EXPECT_EQ(buffer.point(), std::string::npos);
    buffer.append(".5.2");
    EXPECT_EQ(buffer.point(), 2u);
    buffer.insert_minus();
    EXPECT_EQ(buffer.point(), 2u) << "the point is counted among the keys, after the minus";
    // The two calls remove the minus and the 1, leaving "2.5.2" with its point at index 1.
    buffer.erase_front();
    buffer.erase_front();
    EXPECT_EQ(buffer.point(), 1u);
    // Three backspaces remove "5.2": the second point goes, and the first stays until the final
    // pop_back.
    for (int i = 0; i < 3; ++i) buffer.pop_back();
    EXPECT_EQ(buffer.text(), "2.");
    EXPECT_EQ(buffer.point(), 1u);
    buffer.pop_back();
    EXPECT_EQ(buffer.point(), std::string::npos);
}

TEST(EntryBuffer, TellsADisplayWhichKeysStayedTheSame) {
    EntryBuffer buffer;
    buffer.append("1234");
    // Since mark(), two backspaces and two new keys turn "1234" into "1256", whose first two keys
    // are unchanged.
    buffer.mark();
    const auto rewrites = buffer.rewrites();
    buffer.pop_back();
    buffer.pop_back();
    buffer.append("56");
    EXPECT_EQ(buffer.unchanged(), 2u);
    // Adding and removing a minus leaves rewrites() as it was, while the erase_front that removes
    // the key 1 changes it.
    buffer.insert_minus();
    buffer.erase_front();
    EXPECT_EQ(buffer.rewrites(), rewrites) << "the minus is not among the keys";
    buffer.erase_front();
    EXPECT_NE(buffer.rewrites(), rewrites);
}

// Random keying with backspaces, changes of sign and clears, checked against a whole reading
// after each step. Signs, blanks and "&H" among the keys try the texts the keypad never makes.
// The seed is fixed so that a failure repeats.
TEST(EntryBuffer, RandomEditsKeepTheValueOfTheWholeText) {
    // The digits appear four times, so they come up more often than points, letters and the odd
    // keys at the end.
    constexpr std::string_view kKeys = "0123456789012345678901234567890123456789..ABCDEF-+ &H";
    std::mt19937 random(20240613);
    for (int round = 0; round < 300; ++round) {
        EntryBuffer buffer;
        const int steps = std::uniform_int_distribution<int>(1, 400)(random);
        for (int step = 0; step < steps; ++step) {
            // Out of 100: 8 backspaces, 3 sign toggles, 1 clear and 88 appended keys.
            const int choice = std::uniform_int_distribution<int>(0, 99)(random);
            if (choice < 8) {
                buffer.pop_back();
            } else if (choice < 11) {
                if (buffer.empty() || buffer.front() != '-') {
                    buffer.insert_minus();
                } else {
                    buffer.erase_front();
                }
            } else if (choice < 12) {
                buffer.clear();
            } else {
                std::uniform_int_distribution<std::size_t> key(0, kKeys.size() - 1);
                buffer.append(kKeys.substr(key(random), 1));
            }
            ASSERT_TRUE(same_bits(buffer.value(), runtime::numeric_value(buffer.text())))
                << "round " << round << " text '" << buffer.text() << "'";
            // point() must follow the first point of keys() through every kind of edit.
            ASSERT_EQ(buffer.point(), buffer.keys().find('.'));
        }
    }
}

}  // namespace
}  // namespace vantile::core::testing
