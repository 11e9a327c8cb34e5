// vantile-cli speaks the language of --lang, else the environment's (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG in that order), in its messages and its usage text; the session stays in
// English. The shape of a message, "vantile-cli: ..." and a batch line's "line N: ...", and the
// exit statuses are the same in every language.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/message_text.h"
#include "tests/cli/run_command.h"
#include "tests/scoped_environment.h"

namespace vantile::cli::testing {
namespace {

// The four variables that decide the language, each set to a value or removed (null).
struct LanguageEnvironment {
    // A null member means the variable is removed for the test, not set to an empty value.
    const char* language = nullptr;
    const char* lc_all = nullptr;
    const char* lc_messages = nullptr;
    const char* lang = nullptr;
};

// Sets the four variables for a test's scope.
class ScopedLanguageEnvironment {
  public:
    explicit ScopedLanguageEnvironment(const LanguageEnvironment& values) {
        // This order must match variables_ (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); swapping two
        // entries would give one variable another's value.
        const std::array<const char*, 4> wanted{values.language, values.lc_all, values.lc_messages,
                                                values.lang};
        for (std::size_t i = 0; i < wanted.size(); ++i) variables_[i].set(wanted[i]);
    }

  private:
    // Member initializers run before the constructor body, so each variable is already named when
    // set is called on it.
    std::array<test_support::ScopedEnvironment, 4> variables_{
        test_support::ScopedEnvironment("LANGUAGE"), test_support::ScopedEnvironment("LC_ALL"),
        test_support::ScopedEnvironment("LC_MESSAGES"), test_support::ScopedEnvironment("LANG")};
};

// One run of vantile-cli: its environment, its arguments, its standard input, and the exit status
// and whole standard error expected.
struct Said {
    const char* name;
    LanguageEnvironment environment;
    std::vector<std::string_view> arguments;
    std::string input;
    int status;
    std::string err;
};

void PrintTo(const Said& c, std::ostream* out) {
    *out << c.name;
}

class MessageLanguageTest : public ::testing::TestWithParam<Said> {};

TEST_P(MessageLanguageTest, SaysWhyInTheCommandsLanguage) {
    const Said& c = GetParam();
    // The environment stays set for the whole run, because this object lives until the end of the
    // test.
    const ScopedLanguageEnvironment environment(c.environment);
    const Ran ran = run_vantile_cli(c.arguments, c.input);
    EXPECT_EQ(ran.status, c.status);
    // All of standard error is compared, so a message's shape and its final line feed matter as
    // much as its words.
    EXPECT_EQ(ran.err, c.err);
}

// Only LANG is set; the other three are removed so that none of them decides first.
constexpr LanguageEnvironment kItalian{nullptr, nullptr, nullptr, "it_IT.UTF-8"};
constexpr LanguageEnvironment kGerman{nullptr, nullptr, nullptr, "de_DE.UTF-8"};
// A locale with no language of its own gives English, as fr_FR does in the cases below.
constexpr LanguageEnvironment kNeutral{nullptr, nullptr, nullptr, "C.UTF-8"};

// In these cases, LANGUAGE "fr:de" skips fr, which has no texts, and takes de ahead of LANG.
// LC_ALL wins over LC_MESSAGES, and LC_MESSAGES wins over LANG. --lang wins over all of them, with
// or without '=', but after "--" it is read as the number. Refused arguments end with status 2 and
// a batch with failing lines ends with 1. Only the reason after "line N:" is translated, and the
// session's messages stay English.
INSTANTIATE_TEST_SUITE_P(
    Environments, MessageLanguageTest,
    ::testing::Values(
        Said{"LangItalian",
             kItalian,
             {"convert", "1", "m", "kg"},
             "",
             2,
             "vantile-cli: nessuna categoria ha sia 'm' sia 'kg'\n"},
        Said{"LangGerman",
             kGerman,
             {"convert", "1", "m", "kg"},
             "",
             2,
             "vantile-cli: keine Kategorie hat sowohl 'm' als auch 'kg'\n"},
        Said{"NeutralLocaleIsEnglish",
             kNeutral,
             {"convert", "1", "m", "kg"},
             "",
             2,
             "vantile-cli: no category has both 'm' and 'kg'\n"},
        Said{"OtherLanguageIsEnglish",
             {nullptr, nullptr, nullptr, "fr_FR.UTF-8"},
             {"convert", "1", "m", "kg"},
             "",
             2,
             "vantile-cli: no category has both 'm' and 'kg'\n"},
        Said{"MessagesCategoryBeforeLang",
             {nullptr, nullptr, "de_DE.UTF-8", "it_IT.UTF-8"},
             {"convert", "1", "m", "kg"},
             "",
             2,
             "vantile-cli: keine Kategorie hat sowohl 'm' als auch 'kg'\n"},
        Said{"AllBeforeMessages",
             {nullptr, "it_IT.UTF-8", "de_DE.UTF-8", nullptr},
             {"convert", "1", "m", "kg"},
             "",
             2,
             "vantile-cli: nessuna categoria ha sia 'm' sia 'kg'\n"},
        Said{"LanguageListFirstKnown",
             {"fr:de", nullptr, nullptr, "it_IT.UTF-8"},
             {"convert", "1", "m", "kg"},
             "",
             2,
             "vantile-cli: keine Kategorie hat sowohl 'm' als auch 'kg'\n"},
        Said{"LangOptionOverridesTheEnvironment",
             kItalian,
             {"convert", "--lang", "en", "1", "m", "kg"},
             "",
             2,
             "vantile-cli: no category has both 'm' and 'kg'\n"},
        Said{"LangOptionWithEqualsSign",
             kNeutral,
             {"convert", "1", "m", "kg", "--lang=de"},
             "",
             2,
             "vantile-cli: keine Kategorie hat sowohl 'm' als auch 'kg'\n"},
        Said{"LangAfterTheDoubleDashIsNoOption",
             kItalian,
             {"convert", "--", "--lang", "m", "cm"},
             "",
             2,
             "vantile-cli: numero malformato '--lang'\n"},
        Said{"UnknownLanguageInTheEnvironmentsLanguage",
             kGerman,
             {"units", "--lang", "fr"},
             "",
             2,
             "vantile-cli: unbekannte Sprache 'fr' (it, en, de)\n"},
        Said{"UnknownCommand",
             kGerman,
             {"frobnicate"},
             "",
             2,
             "vantile-cli: unbekannter Befehl 'frobnicate'\n"},
        Said{"UnknownOption",
             kItalian,
             {"convert", "--fast", "1", "m", "cm"},
             "",
             2,
             "vantile-cli: opzione sconosciuta '--fast'\n"},
        Said{"UnknownCategoryOfUnits",
             kNeutral,
             {"units", "13", "--lang", "de"},
             "",
             2,
             "vantile-cli: unbekannte Kategorie '13' (1 bis 12 oder ein Name wie length, Länge, "
             "lunghezza)\n"},
        Said{"SuggestionsJoinedInTheLanguage",
             kItalian,
             {"convert", "1", "psii", "Pa"},
             "",
             2,
             "vantile-cli: unità sconosciuta 'psii'; forse intendevi 'psi', 'PSh' o 'PS'?\n"},
        Said{"DigitOfANumberSystem",
             kGerman,
             {"convert", "12", "bin", "dec"},
             "",
             2,
             "vantile-cli: '2' ist keine Ziffer im Binärsystem\n"},
        Said{"MalformedQuantity",
             kItalian,
             {"convert", "5 ft x", "cm"},
             "",
             2,
             "vantile-cli: quantità malformata '5 ft x': atteso un numero in 'x'\n"},
        Said{"QuantityBoundNamed",
             kGerman,
             {"convert", "1234567890123456789/2 in", "cm"},
             "",
             2,
             "vantile-cli: fehlerhafte Menge '1234567890123456789/2 in': ein Bruch hat höchstens "
             "18 Ziffern über und unter dem Strich bei '1234567890123456789/2 in'\n"},
        Said{"BatchLineKeepsItsNumberedShape",
             kGerman,
             {"convert", "--batch"},
             "1\t1\tm\tcm\n1\tx\tm\tcm\n1\t1\tm\n",
             1,
             "vantile-cli: line 2: fehlerhafte Zahl 'x'\n"
             "vantile-cli: line 3: CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO erwartet, 3 Felder "
             "gefunden\n"},
        Said{"SessionStaysEnglish",
             kItalian,
             {"session"},
             "nonsense\n",
             2,
             "vantile-cli: line 1 'nonsense': unknown event\n"}),
    [](const ::testing::TestParamInfo<Said>& info) { return std::string(info.param.name); });

// A language code for --lang, and the line its usage text must begin with.
struct Usage {
    const char* code;
    std::string_view first_line;
};

// The usage text in each language, every placeholder filled in, and the "[--lang it|en|de]"
// that the bash completion reads.
TEST(MessageLanguage, TheUsageTextIsInTheCommandsLanguage) {
    const Usage usages[] = {{"it", "uso: vantile-cli COMANDO [OPZIONI]\n"},
                            {"en", "usage: vantile-cli COMMAND [OPTIONS]\n"},
                            {"de", "Aufruf: vantile-cli BEFEHL [OPTIONEN]\n"}};
    for (const Usage& usage : usages) {
        SCOPED_TRACE(usage.code);
        const std::string lang = std::string("--lang=") + usage.code;
        // --help with --lang must end with status 0 and write the usage to standard output.
        const Ran ran = run_vantile_cli({"convert", "--help", lang});
        EXPECT_EQ(ran.status, 0);
        EXPECT_TRUE(ran.out.starts_with(usage.first_line)) << ran.out.substr(0, 80);
        // MessageText fills {1}, {2} and so on, so a '{' left in the text means a placeholder was
        // not filled.
        EXPECT_EQ(ran.out.find('{'), std::string::npos) << "a placeholder left";
        EXPECT_NE(ran.out.find("[--lang it|en|de]"), std::string::npos);
        // The usage text must also describe the session's lines, which include this text.
        EXPECT_NE(ran.out.find("VK 0-255)"), std::string::npos) << "the session's lines";
    }
    // With no arguments the usage goes to standard error, in the environment's language when no
    // --lang is given.
    const ScopedLanguageEnvironment german(kGerman);
    EXPECT_TRUE(run_vantile_cli({}).err.starts_with("Aufruf: vantile-cli BEFEHL"));
}

// An output that takes nothing, as a full disk.
class FullOutput : public std::streambuf {
  protected:
    // Returning eof for every byte makes each write fail, so the stream sets its bad state.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(MessageLanguage, AnOutputThatFailsIsSaidInTheCommandsLanguage) {
    const std::vector<std::string_view> arguments{"convert", "--lang", "it", "5", "ft", "cm"};
    std::istringstream in;
    FullOutput full;
    std::ostream out(&full);
    std::ostringstream err;
    // run_command_line is called directly so it can be given this output. A failed write ends with
    // status 1, and the message is in the language chosen by --lang.
    EXPECT_EQ(run_command_line(arguments, in, out, err), 1);
    EXPECT_EQ(err.str(), "vantile-cli: impossibile scrivere l'output\n");
}

// Arguments go where each language places them; a list of choices ends with its "or".
TEST(MessageLanguage, ArgumentsGoWhereEachLanguagePutsThem) {
    // The texts come in the order Italian, English, German, as the calls below show. {1} and {2}
    // take the arguments in the order they are passed, wherever each text places them, so the
    // German "{2}{1}" with a and b gives "ba".
    constexpr MessageText kReordered{i18n::LanguageTexts{"{2} di {1}", "{1} of {2}", "{2}{1}"}};
    EXPECT_EQ(kReordered.in(i18n::Language::italian, {"a", "b"}), "b di a");
    EXPECT_EQ(kReordered.in(i18n::Language::english, {"a", "b"}), "a of b");
    EXPECT_EQ(kReordered.in(i18n::Language::german, {"a", "b"}), "ba");
    // one_of joins items with commas and puts the language's word for "or" before the last item; a
    // list of one gives just that item.
    const std::vector<std::string> three{"'a'", "'b'", "'c'"};
    EXPECT_EQ(one_of(three, i18n::Language::german), "'a', 'b' oder 'c'");
    // {three.begin(), 2} takes only the first two items.
    EXPECT_EQ(one_of({three.begin(), 2}, i18n::Language::italian), "'a' o 'b'");
    EXPECT_EQ(one_of({three.begin(), 1}, i18n::Language::english), "'a'");
}

}  // namespace
}  // namespace vantile::cli::testing
