/*
 * Tests the path helpers of the notes' open and save dialogs: building the save path from the
 * folder label and the typed name, choosing the folder, labelling and joining folders, telling
 * whether a name names a file, and matching wildcard patterns. Most of them run under both the
 * POSIX and the drive-letter path styles. `fileesiste` is the one test that uses the real file
 * system, in a temporary directory.
 */
#include "notes/save_path.h"

#include <gtest/gtest.h>

#include "notes/fileesiste.h"
#include "tests/notes/scripted_files.h"
#include "tests/test_files.h"

namespace {

using vantile::notes::fileesiste;
using vantile::notes::kDrivePaths;
using vantile::notes::kPosixPaths;
using vantile::notes::matches_pattern;
using vantile::notes::PathStyle;
using vantile::notes::save_path;

// `style` is a reference, so each case must point at a PathStyle constant that outlives the table.
struct PathCase {
    const PathStyle& style;
    const char* label;
    const char* typed;
    const char* path;
};

TEST(SavePath, PutsTheLabelBeforeTheNameAndEndsWithDotTxt) {
    // ".txt" is left off only when the name already ends in lowercase ".txt". "REPORT.TXT",
    // "notes.Txt" and "a.txt " (with a trailing space) each get another ".txt". A typed absolute
    // path replaces the label. "C:full" counts as a plain name under POSIX, and an empty name
    // gives "/docs/.txt".
    const PathCase kCases[] = {
        {kPosixPaths, "/docs/", "report", "/docs/report.txt"},
        {kPosixPaths, "/docs/", "report.txt", "/docs/report.txt"},
        {kPosixPaths, "/docs/", "REPORT.TXT", "/docs/REPORT.TXT.txt"},
        {kPosixPaths, "/docs/", "notes.Txt", "/docs/notes.Txt.txt"},
        {kPosixPaths, "/docs/", "a.txt ", "/docs/a.txt .txt"},
        {kPosixPaths, "/docs/", "letter.doc", "/docs/letter.doc.txt"},
        {kPosixPaths, "/docs/", "sub/report", "/docs/sub/report.txt"},
        {kPosixPaths, "/docs/", "/tmp/full", "/tmp/full.txt"},
        {kPosixPaths, "/docs/", "C:full", "/docs/C:full.txt"},
        {kPosixPaths, "/docs/", "", "/docs/.txt"},
        {kPosixPaths, "", "report", "report.txt"},
        {kPosixPaths, "/", "top", "/top.txt"},
        // A name typed with a drive, or from the root of the drive, is a full path.
        {kDrivePaths, "C:\\DOCS\\", "report", "C:\\DOCS\\report.txt"},
        {kDrivePaths, "C:\\DOCS\\", "sub\\report", "C:\\DOCS\\sub\\report.txt"},
        {kDrivePaths, "C:\\DOCS\\", "d:\\full", "d:\\full.txt"},
        {kDrivePaths, "C:\\DOCS\\", "D:relative", "D:relative.txt"},
        {kDrivePaths, "C:\\DOCS\\", "\\top", "\\top.txt"},
        {kDrivePaths, "C:\\DOCS\\", "/top", "/top.txt"},
    };
    for (const PathCase& c : kCases) {
        SCOPED_TRACE(std::string(c.label) + " + " + c.typed);
        EXPECT_EQ(save_path(c.style, c.label, c.typed), c.path);
    }
}

// Before any file is clicked the label is empty, and a plain name goes where the dialog looks.
TEST(SaveFolder, IsTheLabelOrForAPlainNameTheListedFolder) {
    // A non-empty label is used as it is. With an empty label, a plain name goes into the listed
    // folder, with one separator added unless the folder already ends in one, as "/" and "C:\" do.
    // A name holding a separator or a drive gives "" as the folder.
    struct FolderCase {
        const PathStyle& style;
        const char* label;
        const char* listed;
        const char* typed;
        const char* folder;
    };
    const FolderCase kCases[] = {
        {kPosixPaths, "/docs/", "/home/ada/letters", "report", "/docs/"},
        {kPosixPaths, "/docs/", "/home/ada/letters", "sub/report", "/docs/"},
        {kPosixPaths, "", "/home/ada/letters", "nota1", "/home/ada/letters/"},
        {kPosixPaths, "", "/home/ada/letters", "", "/home/ada/letters/"},
        {kPosixPaths, "", "/home/ada/letters", "sub/report", ""},
        {kPosixPaths, "", "/home/ada/letters", "/tmp/full", ""},
        {kPosixPaths, "", "/", "top", "/"},
        {kDrivePaths, "", "C:\\Users\\ada", "nota1", "C:\\Users\\ada\\"},
        {kDrivePaths, "", "C:\\", "top", "C:\\"},
        {kDrivePaths, "", "C:\\Users\\ada", "sub\\report", ""},
        {kDrivePaths, "", "C:\\Users\\ada", "sub/report", ""},
        {kDrivePaths, "", "C:\\Users\\ada", "D:report", ""},
    };
    for (const FolderCase& c : kCases) {
        SCOPED_TRACE(std::string("'") + c.label + "' + " + c.typed);
        EXPECT_EQ(vantile::notes::save_folder(c.style, c.label, c.listed, c.typed), c.folder);
    }
}

TEST(SavePath, LabelsAndJoinsWithOneSeparator) {
    using vantile::notes::directory_label;
    using vantile::notes::join_path;
    // Each helper adds the style's separator only when the folder does not already end in it. That
    // is why "C:/Users" under the drive style gets a backslash after its forward slash.
    EXPECT_EQ(directory_label(kPosixPaths, "/home/ada"), "/home/ada/");
    EXPECT_EQ(directory_label(kPosixPaths, "/"), "/");
    EXPECT_EQ(join_path(kPosixPaths, "/home/ada", "a.txt"), "/home/ada/a.txt");
    EXPECT_EQ(join_path(kPosixPaths, "/", "a.txt"), "/a.txt");
    EXPECT_EQ(directory_label(kDrivePaths, "C:\\Users"), "C:\\Users\\");
    EXPECT_EQ(directory_label(kDrivePaths, "C:\\"), "C:\\");
    EXPECT_EQ(join_path(kDrivePaths, "C:\\", "a.txt"), "C:\\a.txt");
    EXPECT_EQ(join_path(kDrivePaths, "C:/Users", "a.txt"), "C:/Users\\a.txt");
}

TEST(SavePath, ANameEndingInASeparatorNamesNoFile) {
    using vantile::notes::names_a_file;
    // An empty name, or one that ends in a separator, names no file. Under POSIX a backslash is
    // not a separator, while the drive style takes both "/" and "\".
    EXPECT_TRUE(names_a_file(kPosixPaths, "report"));
    EXPECT_FALSE(names_a_file(kPosixPaths, ""));
    EXPECT_FALSE(names_a_file(kPosixPaths, "sub/"));
    EXPECT_TRUE(names_a_file(kPosixPaths, "sub\\"));
    EXPECT_FALSE(names_a_file(kDrivePaths, "sub\\"));
    EXPECT_FALSE(names_a_file(kDrivePaths, "sub/"));
}

TEST(MatchesPattern, StarAndQuestionMark) {
    // "*" also matches nothing (".txt"), "?" matches exactly one character, and "a*b*d" must try
    // more than one split of "abcbd". The third argument turns on case-insensitive matching.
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
    // The directory holds a file, a folder and a symlink to a target that does not exist. All
    // three are found, as is a wildcard in the last part of the path. A wildcard under a missing
    // folder finds nothing.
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
