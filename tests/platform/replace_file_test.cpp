#include "platform/replace_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "tests/platform/temporary_directory.h"

namespace vantile::platform {
namespace {

namespace fs = std::filesystem;

// The UTF-8 text of a path, as the program passes names around.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ReplaceFileTest : public ::testing::Test {
  protected:
    test_support::TemporaryDirectory directory;
};

TEST_F(ReplaceFileTest, TheNewFileTakesTheNameOfTheOldOne) {
    const fs::path from = directory.path() / "new.tmp";
    const fs::path to = directory.path() / "notes.txt";
    write(from, "new text");
    write(to, "old text, longer than the new one");
    replace_file(utf8(from), utf8(to));
    EXPECT_EQ(read(to), "new text");
    EXPECT_FALSE(fs::exists(from));
}

TEST_F(ReplaceFileTest, AMissingTargetIsCreated) {
    const fs::path from = directory.path() / "new.tmp";
    const fs::path to = directory.path() / "notes.txt";
    write(from, "text");
    replace_file(utf8(from), utf8(to));
    EXPECT_EQ(read(to), "text");
    EXPECT_FALSE(fs::exists(from));
}

// UTF-8 names in the program; on Windows they reach the system as UTF-16, so the names on the
// disk are exactly the ones given.
TEST_F(ReplaceFileTest, NamesOutsideAsciiAreKeptExactly) {
    const fs::path from = directory.path() / fs::path(u8"n\u00FCovo-\u20AC.tmp");
    const fs::path to =
        directory.path() / fs::path(u8"Gr\u00FC\u00DFe \u65E5\u672C \U0001F600.txt");
    write(from, "text");
    replace_file(utf8(from), utf8(to));
    EXPECT_EQ(read(to), "text");
    int entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory.path())) {
        EXPECT_EQ(utf8(entry.path().filename()), utf8(to.filename()));
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(ReplaceFileTest, AMissingSourceIsReportedAndTheTargetKept) {
    const fs::path to = directory.path() / "notes.txt";
    write(to, "old text");
    try {
        replace_file(utf8(directory.path() / "missing.tmp"), utf8(to));
        ADD_FAILURE() << "no error";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOENT);
        EXPECT_NE(std::string(error.what()).find(utf8(to)), std::string::npos) << error.what();
    }
    EXPECT_EQ(read(to), "old text");
}

}  // namespace
}  // namespace vantile::platform
