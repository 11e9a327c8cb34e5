/*
 * Drives run_session with one event per stdin line through the run helper. Each "show" writes one
 * JSON line of the window state, and the tests find fields in those lines by substring search. A
 * temporary settings directory carries language and sound mode from one session to the next. Bad
 * lines must raise a UsageError that gives the line number, the line quoted as printable_quote
 * does, and the reason. Output written before the error must stay written.
 */
#include "cli/session_command.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "core/window_events.h"
#include "platform/settings_file.h"
#include "quantities/catalogue.h"
#include "tests/cli/run_command.h"
#include "tests/test_files.h"

namespace vantile::cli::testing {
namespace {

using namespace std::string_literals;
using quantities::CategoryId;

// The session line that presses the button of `category`: "option3 7" for temperature.
std::string option3(CategoryId category) {
    // The button number is the catalogue index of the category, not the number the JSON "category"
    // field shows.
    return "option3 " + std::to_string(quantities::index_of(category)) + "\n";
}

// The JSON lines of a session, one per "show".
std::vector<std::string> session(const std::string& events,
                                 std::initializer_list<std::string_view> arguments = {}) {
    // Only "show" writes output, so the vector holds one line per "show" in the events.
    return lines_of(run(run_session, arguments, events));
}

// One JSON line holds `field` with exactly this value text.
void expect_field(const std::string& json, const std::string& field, const std::string& value) {
    // The match is a substring with no space after the colon, and the value counts as a prefix. A
    // bare number such as "2" would also match 25, while string values carry their closing quote
    // and so match exactly.
    EXPECT_NE(json.find("\"" + field + "\":" + value), std::string::npos)
        << field << " is not " << value << " in " << json;
}

// With it_IT the two displays use "." for thousands and "," for decimals with two decimals.
// valore_da and valore_a stay plain, locale-free number texts.
TEST(Session, ComputeInItalianShowsBothDisplaysAndTheState) {
    const auto shown =
        session("mis1 Metro\nmis2 Centimetro\ntype 1234.5\ncalcola\nshow\n", {"--locale", "it_IT"});
    ASSERT_EQ(shown.size(), 1u);
    const std::string& json = shown.front();
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    expect_field(json, "num_da", "\"1.234,50\"");
    expect_field(json, "Num_a", "\"123.450,00\"");
    expect_field(json, "Label3", "\"Metro\"");
    expect_field(json, "Label4", "\"Centimetro\"");
    expect_field(json, "cifre", "\"\"");
    expect_field(json, "valore_da", "\"1234.5\"");
    expect_field(json, "valore_a", "\"123450\"");
    expect_field(json, "num_decimali", "2");
    expect_field(json, "category", "1");
    expect_field(json, "suono_modo", "0");
    expect_field(json, "lingua", "\"it\"");
    expect_field(json, "clipboard", "null");
    expect_field(json, "keys", "[0,1,2,3,4,5,6,7,8,9,10]");
    expect_field(json, "chs", "false");
    expect_field(json, "sounds", "[]");
}

TEST(Session, ValuesAreShortestRoundTripTexts) {
    // valore_a is the shortest text that reads back to the same double, so 1 shows as "1" while a
    // value with no short exact form shows all its digits.
    const auto shown = session("mis1 Metro\nmis2 Centimetro\ncommand1 1\ncalcola\nx_y\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "valore_a", "\"0.009999999776482582\"");
    expect_field(shown[0], "valore_da", "\"1\"");
}

TEST(Session, TemperatureShowsTheChangeOfSignAndNegativeValues) {
    // The trailing "s" in the typed text leaves the input at -40, as both valore_da and the cifre
    // display show. chs is true because temperature allows a change of sign.
    const auto shown = session(option3(CategoryId::temperature) +
                               "mis1 Celsius\nmis2 Fahrenheit\ntype 40s\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "chs", "true");
    // "category" holds number_of, not the index_of value that option3 takes.
    expect_field(shown[0], "category",
                 std::to_string(quantities::number_of(CategoryId::temperature)));
    expect_field(shown[0], "valore_da", "\"-40\"");
    expect_field(shown[0], "cifre", "\"-40\"");
}

TEST(Session, ClipboardTakesTheRestOfTheLineExactly) {
    // Only one blank after the event name is a separator, so the clipboard keeps "  FF" with its
    // two leading blanks. A bare "clipboard" clears it to null. Quote and backslash are escaped in
    // the JSON string.
    const auto shown = session("clipboard   FF\n" + option3(CategoryId::number_systems) +
                               "mis1 esadecimali\nmis2 decimali\nincolla\ncalcola\nshow\n"
                               "clipboard\nshow\nclipboard a\"b\\c\nshow\n");
    ASSERT_EQ(shown.size(), 3u);
    expect_field(shown[0], "clipboard", "\"  FF\"");
    expect_field(shown[0], "num_da", "\"  FF\"");
    expect_field(shown[0], "valore_a", "\"255\"");
    // Number systems offer 17 keys, 0 to 16, against 11 in the default category.
    expect_field(shown[0], "keys", "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]");
    expect_field(shown[1], "clipboard", "null");
    expect_field(shown[2], "clipboard", "\"a\\\"b\\\\c\"");
}

TEST(Session, UnitNamesMayHoldBlanksAndCommas) {
    // mis2 takes a row number as well as a name. Row 5 is the same unit here, so both labels
    // match, and a name with blanks, commas and brackets is taken whole.
    const auto shown = session("mis1 Rod, Pole, Perch (Pertica)\nmis2 5\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "Label3", "\"Rod, Pole, Perch (Pertica)\"");
    expect_field(shown[0], "Label4", "\"Rod, Pole, Perch (Pertica)\"");
}

TEST(Session, SoundsAreListedSinceTheLastShow) {
    // Sounds collect from each event until the next show, then the list starts empty again, as the
    // third show gives. Mode 1 plays wave files and mode 2 gives beeps.
    const auto shown = session("suono 1\ncommand1 1\n" + option3(CategoryId::volume) +
                               "show\nsuono 2\ncommand1 4\nshow\nshow\n");
    ASSERT_EQ(shown.size(), 3u);
    expect_field(shown[0], "sounds", "[\"tasto.wav\",\"tasto.wav\",\"yes.wav\"]");
    expect_field(shown[0], "suono_modo", "1");
    expect_field(shown[1], "sounds", "[\"beep\",\"beep\"]");
    expect_field(shown[2], "sounds", "[]");
}

TEST(Session, LanguageSwitchRenamesTheUnits) {
    // The unit chosen by row 2 keeps its row, so switching language shows that row's name in the
    // new language.
    const auto shown = session("mis1 2\nlingua de\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "lingua", "\"de\"");
    expect_field(shown[0], "Label3", "\"Foot\"");
}

TEST(Session, SettingsDirectoryKeepsLanguageAndSoundForTheNextSession) {
    // The first session has no "show" and so writes nothing, but it must still save language and
    // sound mode for the second session to read.
    const test_support::TemporaryDirectory directory;
    const std::string path = directory.path().string();
    EXPECT_TRUE(session("lingua en\nsuono 2\n", {"--settings-dir", path}).empty());
    const auto shown = session("show\n", {"--settings-dir", path});
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "lingua", "\"en\"");
    expect_field(shown[0], "suono_modo", "2");
}

TEST(Session, AlwaysOnTopAndTheCompactWindowAreShown) {
    // piano and ingombro toggle, so pressing each twice returns the first state. The compact
    // window drops the controls' height to 0.
    const auto shown = session("show\npiano\ningombro\nshow\npiano\ningombro\nshow\n");
    ASSERT_EQ(shown.size(), 3u);
    for (const std::size_t index : {0u, 2u}) {
        expect_field(shown[index], "piano", "false");
        expect_field(shown[index], "compatto", "false");
        expect_field(shown[index], "window_height", "5835");
        expect_field(shown[index], "controls_height", "5145");
    }
    expect_field(shown[1], "piano", "true");
    expect_field(shown[1], "compatto", "true");
    expect_field(shown[1], "window_height", "630");
    expect_field(shown[1], "controls_height", "0");
}

// Whether the keyboard-help window's control `name` shows, in a JSON line.
bool keyboard_help_control_visible(const std::string& json, const std::string& name) {
    const std::string visible = "\"visible\":";
    const auto control = json.find("\"" + name + "\":{\"text\":");
    EXPECT_NE(control, std::string::npos) << name << " is not in " << json;
    return json.compare(json.find(visible, control) + visible.size(), 4, "true") == 0;
}

TEST(Session, KeyboardHelpWindowIsShownWithItsPlaceHeightAndKeyList) {
    // tastiera opens the keyboard-help window (form32). form32_command2 reduces it and
    // form32_command1 closes it, leaving form32 null. Reopening after "lingua de" shows which key
    // list German gets.
    const auto shown = session(
        "show\ntastiera\nshow\nform32_command2\nshow\nform32_command1\nshow\n"
        "lingua de\ntastiera\nshow\n");
    ASSERT_EQ(shown.size(), 5u);
    expect_field(shown[0], "form32", "null");
    expect_field(shown[1], "form32",
                 "{\"left\":4775,\"top\":900,\"height\":2655,\"inner_height\":2250,"
                 "\"ridotto\":false,"
                 "\"controls\":{\"Command1\":{\"text\":\"EXIT\",\"visible\":true,"
                 "\"rect\":[360,45,855,255]}");
    // Text1 holds the Italian key list, Text2 the English one.
    expect_field(shown[1], "Text1", "{\"text\":\"0,1..9\\t0,1..9\\r\\n");
    expect_field(shown[1], "Text2", "{\"text\":\"0,1..9\\t0,1..9\\r\\n");
    const auto text2 = shown[1].find("\"Text2\"");
    // Text1's Italian key list comes before Text2 in the line and the English one after, so each
    // key list is checked in its own control.
    EXPECT_LT(shown[1].find("Incolla\\ti o p"), text2);
    EXPECT_GT(shown[1].find("Paste\\tp or i"), text2);
    EXPECT_TRUE(keyboard_help_control_visible(shown[1], "Text1"));
    EXPECT_FALSE(keyboard_help_control_visible(shown[1], "Text2"));
    expect_field(shown[2], "height", "630");
    expect_field(shown[2], "inner_height", "225");
    expect_field(shown[2], "ridotto", "true");
    expect_field(shown[3], "form32", "null");
    // German shows the English key list.
    EXPECT_FALSE(keyboard_help_control_visible(shown[4], "Text1"));
    EXPECT_TRUE(keyboard_help_control_visible(shown[4], "Text2"));
}

// Texts from stdin and from the settings file may hold any bytes; the JSON line stays UTF-8.
TEST(Session, TextsThatAreNotUtf8AreShownAsWindows1252) {
    // The settings file is written by hand so its language record holds bytes that are not valid
    // UTF-8.
    const test_support::TemporaryDirectory directory;
    // The language record: its length, then two Latin-1 letters.
    using platform::SettingsFile;
    // Zero-filled records come before the language record; the -1 places the written record at
    // kLanguageRecord counted from 1.
    const std::string before(SettingsFile::kRecordLength * (SettingsFile::kLanguageRecord - 1),
                             '\0');
    // The record's two leading bytes give its length, and the two letters follow.
    test_support::write_file(directory.path() / SettingsFile::kFileName,
                             before + "\x02\x00\xe9\xff"s);
    const auto shown =
        session("clipboard a\xffz\nshow\n", {"--settings-dir", directory.path().string()});
    ASSERT_EQ(shown.size(), 1u);
    // The byte 0xFF in stdin text is read as its Windows-1252 character and written to the JSON as
    // UTF-8. The settings bytes get the same treatment.
    expect_field(shown[0], "clipboard", "\"a\xc3\xbfz\"");
    expect_field(shown[0], "lingua", "\"\xc3\xa9\xc3\xbf\"");
}

// The argument a session line gives an event of each kind.
std::string argument_text(core::EventArgument argument) {
    // Gives each event an argument it accepts: a language code, a key code of 49, or 1 for the
    // other numbered events.
    switch (argument) {
        case core::EventArgument::none:
            return "";
        case core::EventArgument::language:
            return " en";
        case core::EventArgument::character_code:
        case core::EventArgument::virtual_key:
            return " 49";
        default:
            return " 1";
    }
}

TEST(Session, EveryWindowEventIsReachableByItsName) {
    // Every event in kWindowEvents must run by its name without throwing, so a name missing from
    // the session reader shows up here.
    for (const core::WindowEvent& event : core::kWindowEvents) {
        const std::string line = std::string(event.name) + argument_text(event.argument);
        EXPECT_NO_THROW(session(line + "\nshow\n")) << line;
    }
}

TEST(Session, BadLinesAreUsageErrorsNamingTheLine) {
    // Events include an unknown name, an unsupported language, an out-of-range sound mode, a
    // non-number, a missing number, an unknown unit, a wrongly capitalised name, and a help-window
    // button while that window is closed.
    for (const char* line : {"foo", "lingua fr", "suono 7", "command1 x", "option3", "mis1 Nowhere",
                             "Calcola", "form32_command1"}) {
        try {
            session(std::string(line) + "\n");
            ADD_FAILURE() << "no error for " << line;
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(line), std::string::npos) << error.what();
        }
    }
}

// The message of the UsageError that ends a session; empty when none does.
std::string refusal(const std::string& events) {
    // An exception other than UsageError is not caught here and fails the calling test.
    try {
        session(events);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "";
}

struct BadEvent {
    const char* name;
    std::string events;
    std::string message;
};

// Names the case in test listings and failure reports.
void PrintTo(const BadEvent& c, std::ostream* out) {
    *out << c.name;
}

class SessionRefusesTest : public ::testing::TestWithParam<BadEvent> {};

TEST_P(SessionRefusesTest, WithTheLineNumberTheLineAndTheReason) {
    EXPECT_EQ(refusal(GetParam().events), GetParam().message);
}

// Each range message names the allowed whole numbers. A number too large for an int gets the same
// message, and a missing argument is refused like an out-of-range one. Line numbers count every
// input line.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, SessionRefusesTest,
    ::testing::Values(
        BadEvent{"KeyAboveTheKeypad", "command1 17\n",
                 "line 1 'command1 17': takes a whole number from 0 to 16"},
        BadEvent{"NegativeKey", "command1 1\ncommand1 -1\n",
                 "line 2 'command1 -1': takes a whole number from 0 to 16"},
        BadEvent{"CategoryTwelve", "option3 12\n",
                 "line 1 'option3 12': takes a whole number from 0 to 11"},
        BadEvent{"KeyDownBeyondAByte", "keydown 99999\n",
                 "line 1 'keydown 99999': takes a whole number from 0 to 255"},
        BadEvent{"KeyDownOfAListBeyondAByte", "keydown_mis1 256\n",
                 "line 1 'keydown_mis1 256': takes a whole number from 0 to 255"},
        BadEvent{"KeyPressOfAListBelowZero", "keypress_mis2 -1\n",
                 "line 1 'keypress_mis2 -1': takes a whole number from 0 to 255"},
        BadEvent{"NumberTooLargeForAnInt", "keydown 99999999999999999999\n",
                 "line 1 'keydown 99999999999999999999': takes a whole number from 0 to 255"},
        BadEvent{"RowBelowTheList", "mis2 23\n",
                 "line 1 'mis2 23': takes a whole number from 0 to 22"},
        BadEvent{"NumberWithoutArgument", "option3\n",
                 "line 1 'option3': takes a whole number from 0 to 11"}),
    [](const ::testing::TestParamInfo<BadEvent>& info) { return std::string(info.param.name); });

// Once esci or the escape key (keydown 27) closes the window, later events are refused. The line
// number counts the "show" and "clipboard" lines before the refused one.
INSTANTIATE_TEST_SUITE_P(
    AfterTheWindowClosed, SessionRefusesTest,
    ::testing::Values(BadEvent{"TypeAfterExit", "esci\ntype 7\n",
                               "line 2 'type 7': the window is closed"},
                      BadEvent{"ComputeAfterEscape", "mis1 Metro\nkeydown 27\ncalcola\n",
                               "line 3 'calcola': the window is closed"},
                      BadEvent{"LanguageAfterExit", "esci\nshow\nclipboard 5\nlingua en\n",
                               "line 4 'lingua en': the window is closed"}),
    [](const ::testing::TestParamInfo<BadEvent>& info) { return std::string(info.param.name); });

// The quoted line in the message is escaped the way printable_quote does it, so NUL and invalid
// bytes appear as \xHH.
INSTANTIATE_TEST_SUITE_P(
    MessagesShowTheLineSafely, SessionRefusesTest,
    ::testing::Values(BadEvent{"NulAndInvalidBytesEscaped", "mis1 Metro\nfoo\0\xff\n"s,
                               "line 2 'foo\\x00\\xFF': unknown event"}),
    [](const ::testing::TestParamInfo<BadEvent>& info) { return std::string(info.param.name); });

TEST(Session, ALongLineIsCutInTheMessage) {
    // "nonsense" plus 30000 letters is 30008 bytes. The message cuts the line to 60 characters and
    // adds that count, which keeps it under 200 bytes.
    const std::string message = refusal("nonsense" + std::string(30000, 'x') + "\n");
    EXPECT_EQ(message.rfind("line 1 'nonsense", 0), 0u) << message;
    EXPECT_NE(message.find("...' (30008 bytes): unknown event"), std::string::npos) << message;
    EXPECT_LT(message.size(), 200u);
}

TEST(Session, StatesAreWrittenAsTheyAreAskedFor) {
    // The lines before a bad one have already reached the output when the session ends.
    std::istringstream in("mis1 Metro\nshow\ncommand1 1\nshow\nnonsense\nshow\n");
    std::ostringstream out;
    EXPECT_THROW(run_session({}, in, out), UsageError);
    const auto shown = lines_of(out.str());
    ASSERT_EQ(shown.size(), 2u);
    expect_field(shown[0], "Label3", "\"Metro\"");
    expect_field(shown[1], "cifre", "\"1\"");
}

TEST(Session, ShowAndTheClipboardStillWorkOnceTheWindowClosed) {
    // After esci, show and clipboard are still accepted, and the state reports the window as
    // closed.
    const auto shown = session("esci\nclipboard 12\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "closed", "true");
    expect_field(shown[0], "clipboard", "\"12\"");
}

TEST(Session, TypingSixtyFourThousandDecimalsKeepsThemAll) {
    // 65536 decimals must all reach the input display. In Italian it begins with "," and no
    // leading zero, while valore_da holds the shortest round-trip double.
    const std::string decimals(65536, '7');
    const auto shown =
        session("mis1 Metro\nmis2 Metro\ntype 0." + decimals + "\nshow\n", {"--locale", "it_IT"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("\"num_da\":\"," + decimals + "\""), std::string::npos)
        << "the input display lacks decimals";
    expect_field(shown[0], "valore_da", "\"0.7777777777777778\"");
}

TEST(Session, TakesItsEventsOnlyFromInput) {
    // A positional argument is refused, even a valid event name, since events come only from
    // stdin.
    EXPECT_THROW(session("", {"show"}), UsageError);
}

}  // namespace
}  // namespace vantile::cli::testing
