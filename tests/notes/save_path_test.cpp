#include "notes/save_path.h"

#include <gtest/gtest.h>

#include "notes/fileesiste.h"
#include "tests/notes/scripted_files.h"
#include "tests/test_files.h"

namespace {

using vantile::notes::fileesiste;
using vantile::notes::matches_pattern;
using vantile::notes::save_path;

struct PathCase {
    const char* label;
    const char* typed;
    const char* path;
};

TEST(SavePath, PutsTheLabelBeforeTheNameAndEndsWithDotTxt) {
    constexpr PathCase kCases[] = {
        {"/docs/", "report", "/docs/report.txt"},
        {"/docs/", "report.txt", "/docs/report.txt"},
        {"/docs/", "REPORT.TXT", "/docs/REPORT.TXT.txt"},
        {"/docs/", "notes.Txt", "/docs/notes.Txt.txt"},
        {"/docs/", "a.txt ", "/docs/a.txt .txt"},
        {"/docs/", "letter.doc", "/docs/letter.doc.txt"},
        {"/docs/", "sub/report", "/docs/sub/report.txt"},
        {"/docs/", "/tmp/full", "/tmp/full.txt"},
        {"/docs/", "", "/docs/.txt"},
        {"", "report", "report.txt"},
        {"/", "top", "/top.txt"},
    };
    for (const PathCase& c : kCases) {
        SCOPED_TRACE(std::string(c.label) + " + " + c.typed);
        EXPECT_EQ(save_path(c.label, c.typed), c.path);
    }
}

// Before any file is clicked the label is empty, and a plain name goes where the dialog looks.
TEST(SaveFolder, IsTheLabelOrForAPlainNameTheListedFolder) {
    struct FolderCase {
        const char* label;
        const char* typed;
        const char* folder;
    };
    constexpr FolderCase kCases[] = {
        {"/docs/", "report", "/docs/"},
        {"/docs/", "sub/report", "/docs/"},
        {"", "nota1", "/home/ada/letters/"},
        {"", "", "/home/ada/letters/"},
        {"", "sub/report", ""},
        {"", "/tmp/full", ""},
    };
    for (const FolderCase& c : kCases) {
        SCOPED_TRACE(std::string("'") + c.label + "' + " + c.typed);
        EXPECT_EQ(vantile::notes::save_folder(c.label, "/home/ada/letters", c.typed), c.folder);
    }
    EXPECT_EQ(vantile::notes::save_folder("", "/", "top"), "/");
}

TEST(SavePath, LabelsAndJoinsWithOneSlash) {
    EXPECT_EQ(vantile::notes::directory_label("/home/ada"), "/home/ada/");
    EXPECT_EQ(vantile::notes::directory_label("/"), "/");
    EXPECT_EQ(vantile::notes::join_path("/home/ada", "a.txt"), "/home/ada/a.txt");
    EXPECT_EQ(vantile::notes::join_path("/", "a.txt"), "/a.txt");
}

TEST(MatchesPattern, StarAndQuestionMark) {
    EXPECT_TRUE(matches_pattern("a.txt", "*.txt", false));
    EXPECT_TRUE(matches_pattern(".txt", "*.txt", false));
    EXPECT_TRUE(matches_pattern("a.txt.txt", "*.txt", false));
    EXPECT_FALSE(matches_pattern("a.txt.bak", "*.txt", false));
    EXPECT_FALSE(matches_pattern("A.TXT", "*.txt", false));
    EXPECT_TRUE(matches_pattern("A.TXT", "*.txt", true));
    EXPECT_TRUE(matches_pattern("ab", "a?", false));
    EXPECT_FALSE(matches_pattern("a", "a?", false));
    EXPECT_TRUE(matches_pattern("abcbd", "a*b*d", false));
}

TEST(Fileesiste, FindsEntriesOfAnyKindAndWildcardMatches) {
    vantile::test_support::TemporaryDirectory directory;
    const std::string base = directory.path().string();
    vantile::test_support::write_file(base + "/notes.txt", "x");
    std::filesystem::create_directory(base + "/folder.txt");
    std::filesystem::create_symlink(base + "/gone", base + "/dangling.txt");
    vantile::test_support::ScriptedFiles files;

    EXPECT_TRUE(fileesiste(files, base + "/notes.txt"));
    EXPECT_TRUE(fileesiste(files, base + "/folder.txt"));
    EXPECT_TRUE(fileesiste(files, base + "/dangling.txt"));
    EXPECT_FALSE(fileesiste(files, base + "/other.txt"));
    EXPECT_TRUE(fileesiste(files, base + "/no*.txt"));
    EXPECT_TRUE(fileesiste(files, base + "/note?.txt"));
    EXPECT_FALSE(fileesiste(files, base + "/x*.txt"));
    EXPECT_FALSE(fileesiste(files, base + "/missing/*.txt"));
}

}  // namespace
