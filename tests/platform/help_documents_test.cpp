/*
 * Reads the Italian and the English help page from the data directory of the source tree. For each
 * key in a table it checks that both pages mark the key up as <kbd>name</kbd>. The table pairs
 * each action with the key's name in each language, because some names differ, such as Invio for
 * Enter or Canc for Delete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/test_files.h"

// The help documents that F1 and the help menu entry open, checked where they lie in the source
// tree: each names every key that the converter window's key handlers act on.
namespace {

std::string read_document(const char* name) {
    // VANTILE_SOURCE_DATA_DIR is a macro given by the build, and the document's file name is
    // appended to it.
    return vantile::test_support::contents_of(std::filesystem::path(VANTILE_SOURCE_DATA_DIR) /
                                              name);
}

struct Shortcut {
    const char* action;
    const char* italian;
    const char* english;
};

// For hexadecimal digits only the ends of each range are listed: a and f, A and F.
constexpr Shortcut kShortcuts[] = {
    {"digit 0", "0", "0"},
    {"digit 1", "1", "1"},
    {"digit 2", "2", "2"},
    {"digit 3", "3", "3"},
    {"digit 4", "4", "4"},
    {"digit 5", "5", "5"},
    {"digit 6", "6", "6"},
    {"digit 7", "7", "7"},
    {"digit 8", "8", "8"},
    {"digit 9", "9", "9"},
    {"decimal point", ".", "."},
    {"hexadecimal digits, lower case", "a", "a"},
    {"hexadecimal digits, lower case", "f", "f"},
    {"hexadecimal digits, upper case", "A", "A"},
    {"hexadecimal digits, upper case", "F", "F"},
    {"backspace", "Backspace", "Backspace"},
    {"change sign", "s", "s"},
    {"change sign", "S", "S"},
    {"swap", "x", "x"},
    {"paste", "p", "p"},
    {"paste", "i", "i"},
    {"copy", "o", "o"},
    {"compute", "c", "c"},
    {"compute", "Invio", "Enter"},
    {"compute", "Spazio", "Space"},
    {"clear", "Canc", "Delete"},
    {"close", "Esc", "Esc"},
    {"help", "F1", "F1"},
};

TEST(HelpDocumentsTest, BothLanguagesNameEveryShortcut) {
    const std::string italian = read_document("vantile.html");
    const std::string english = read_document("vant_en.html");
    // An empty read is taken as a missing document, and the key loop is not reached.
    ASSERT_FALSE(italian.empty()) << "vantile.html is missing";
    ASSERT_FALSE(english.empty()) << "vant_en.html is missing";
    for (const Shortcut& key : kShortcuts) {
        // Searching with the <kbd> tags around the name keeps a one-letter key such as "a" from
        // matching ordinary text.
        EXPECT_NE(italian.find(std::string("<kbd>") + key.italian + "</kbd>"), std::string::npos)
            << key.action << ": " << key.italian;
        EXPECT_NE(english.find(std::string("<kbd>") + key.english + "</kbd>"), std::string::npos)
            << key.action << ": " << key.english;
    }
}

}  // namespace
