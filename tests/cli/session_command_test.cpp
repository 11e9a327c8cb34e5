#include "cli/session_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "tests/cli/run_command.h"
#include "tests/platform/temporary_directory.h"

namespace vantile::cli::testing {
namespace {

// The JSON lines of a session, one per "show".
std::vector<std::string> session(const std::string& events,
                                 std::initializer_list<std::string_view> arguments = {}) {
    return lines_of(run(run_session, arguments, events));
}

// One JSON line holds `field` with exactly this value text.
void expect_field(const std::string& json, const std::string& field, const std::string& value) {
    EXPECT_NE(json.find("\"" + field + "\":" + value), std::string::npos)
        << field << " is not " << value << " in " << json;
}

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
    const auto shown = session("mis1 Metro\nmis2 Centimetro\nkey 1\ncalcola\nx_y\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "valore_a", "\"0.009999999776482582\"");
    expect_field(shown[0], "valore_da", "\"1\"");
}

TEST(Session, TemperatureShowsTheChangeOfSignAndNegativeValues) {
    const auto shown = session("option3 7\nmis1 Celsius\nmis2 Fahrenheit\ntype 40s\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "chs", "true");
    expect_field(shown[0], "category", "8");
    expect_field(shown[0], "valore_da", "\"-40\"");
    expect_field(shown[0], "cifre", "\"-40\"");
}

TEST(Session, ClipboardTakesTheRestOfTheLineExactly) {
    const auto shown = session(
        "clipboard   FF\noption3 11\nmis1 esadecimali\nmis2 decimali\nincolla\ncalcola\nshow\n"
        "clipboard\nshow\nclipboard a\"b\\c\nshow\n");
    ASSERT_EQ(shown.size(), 3u);
    expect_field(shown[0], "clipboard", "\"  FF\"");
    expect_field(shown[0], "num_da", "\"  FF\"");
    expect_field(shown[0], "valore_a", "\"255\"");
    expect_field(shown[0], "keys", "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]");
    expect_field(shown[1], "clipboard", "null");
    expect_field(shown[2], "clipboard", "\"a\\\"b\\\\c\"");
}

TEST(Session, UnitNamesMayHoldBlanksAndCommas) {
    const auto shown = session("mis1 Rod, Pole, Perch (Pertica)\nmis2 5\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "Label3", "\"Rod, Pole, Perch (Pertica)\"");
    expect_field(shown[0], "Label4", "\"Rod, Pole, Perch (Pertica)\"");
}

TEST(Session, SoundsAreListedSinceTheLastShow) {
    const auto shown = session("sound 1\nkey 1\noption3 2\nshow\nsound 2\nkey 4\nshow\nshow\n");
    ASSERT_EQ(shown.size(), 3u);
    expect_field(shown[0], "sounds", "[\"tasto.wav\",\"tasto.wav\",\"yes.wav\"]");
    expect_field(shown[0], "suono_modo", "1");
    expect_field(shown[1], "sounds", "[\"beep\",\"beep\"]");
    expect_field(shown[2], "sounds", "[]");
}

TEST(Session, LanguageSwitchRenamesTheUnits) {
    const auto shown = session("mis1 2\nlang de\nshow\n");
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "lingua", "\"de\"");
    expect_field(shown[0], "Label3", "\"Foot\"");
}

TEST(Session, SettingsDirectoryKeepsLanguageAndSoundForTheNextSession) {
    const test_support::TemporaryDirectory directory;
    const std::string path = directory.path().string();
    EXPECT_TRUE(session("lang en\nsound 2\n", {"--settings-dir", path}).empty());
    const auto shown = session("show\n", {"--settings-dir", path});
    ASSERT_EQ(shown.size(), 1u);
    expect_field(shown[0], "lingua", "\"en\"");
    expect_field(shown[0], "suono_modo", "2");
}

TEST(Session, BadLinesAreUsageErrorsNamingTheLine) {
    for (const char* line :
         {"foo", "lang fr", "sound 7", "key x", "option3", "mis1 Nowhere", "Calcola"}) {
        try {
            session(std::string(line) + "\n");
            ADD_FAILURE() << "no error for " << line;
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(line), std::string::npos) << error.what();
        }
    }
}

TEST(Session, TakesItsEventsOnlyFromInput) {
    EXPECT_THROW(session("", {"show"}), UsageError);
}

}  // namespace
}  // namespace vantile::cli::testing
