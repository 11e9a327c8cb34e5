/*
 * Checks replace_file, which takes two UTF-8 paths and gives the source file the target's name
 * whether or not the target exists. No file is left under the source name. Paths are built with
 * std::filesystem and turned into UTF-8 strings, as the program passes them.
 */
#include "platform/replace_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/test_files.h"

namespace vantile::platform {
namespace {

namespace fs = std::filesystem;
using test_support::contents_of;
using test_support::write_file;

// The UTF-8 text of a path, as the program passes names around.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    // u8string holds char8_t, so its bytes are copied unchanged into a plain std::string.
    return std::string(text.begin(), text.end());
}

class ReplaceFileTest : public ::testing::Test {
  protected:
    test_support::TemporaryDirectory directory;
};

TEST_F(ReplaceFileTest, TheNewFileTakesTheNameOfTheOldOne) {
    const fs::path from = directory.path() / "new.tmp";
    const fs::path to = directory.path() / "notes.txt";
    write_file(from, "new text");
    // The old text is longer, so a result of exactly "new text" shows the file was replaced rather
    // than written over the start of the old one.
    write_file(to, "old text, longer than the new one");
    replace_file(utf8(from), utf8(to));
    EXPECT_EQ(contents_of(to), "new text");
    EXPECT_FALSE(fs::exists(from));
}

TEST_F(ReplaceFileTest, AMissingTargetIsCreated) {
    const fs::path from = directory.path() / "new.tmp";
    const fs::path to = directory.path() / "notes.txt";
    write_file(from, "text");
    replace_file(utf8(from), utf8(to));
    EXPECT_EQ(contents_of(to), "text");
    EXPECT_FALSE(fs::exists(from));
}

// UTF-8 names in the program; on Windows they reach the system as UTF-16, so the names on the
// disk are exactly the ones given.
TEST_F(ReplaceFileTest, NamesOutsideAsciiAreKeptExactly) {
    const fs::path from = directory.path() / fs::path(u8"n\u00FCovo-\u20AC.tmp");
    const fs::path to =
        directory.path() / fs::path(u8"Gr\u00FC\u00DFe \u65E5\u672C \U0001F600.txt");
    write_file(from, "text");
    replace_file(utf8(from), utf8(to));
    EXPECT_EQ(contents_of(to), "text");
    int entries = 0;
    // Exactly one entry must remain, with a name equal to the target's byte for byte: the source
    // name is gone and nothing was stored under another spelling.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory.path())) {
        EXPECT_EQ(utf8(entry.path().filename()), utf8(to.filename()));
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(ReplaceFileTest, AMissingSourceIsReportedAndTheTargetKept) {
    const fs::path to = directory.path() / "notes.txt";
    write_file(to, "old text");
    try {
        replace_file(utf8(directory.path() / "missing.tmp"), utf8(to));
        ADD_FAILURE() << "no error";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOENT);
        // The message must name the target path, not only give the error code.
        EXPECT_NE(std::string(error.what()).find(utf8(to)), std::string::npos) << error.what();
    }
    EXPECT_EQ(contents_of(to), "old text");
}

}  // namespace
}  // namespace vantile::platform
