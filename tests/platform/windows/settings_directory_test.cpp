/*
 * Tests settings_directory_for with given APPDATA texts and with none, then settings_directory
 * with the real APPDATA pointed into a temporary folder. DirWindowsTest reads APPDATA when the
 * fixture is built and writes it back in TearDown, so each test may set it freely. Its
 * TemporaryDirectory member is removed with its contents after each test, so folders and files
 * made under it do not outlive the test.
 */
#include "platform/settings_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/windows/system_names.h"
#include "tests/test_files.h"

namespace vantile::platform {
namespace {

namespace fs = std::filesystem;

struct DirectoryCase {
    const char* appdata;
    const char* expected;
};

TEST(SettingsDirectoryFor, IsVantileInTheApplicationDataFolder) {
    // One or two trailing backslashes are dropped before the name is added; a trailing forward
    // slash is dropped too while the inner forward slashes stay. In every case the join is a
    // backslash, and a bare drive root or a share path gets the name straight after it.
    const DirectoryCase cases[] = {
        {"C:\\Users\\u\\AppData\\Roaming", "C:\\Users\\u\\AppData\\Roaming\\Vantile"},
        {"C:\\Users\\u\\AppData\\Roaming\\", "C:\\Users\\u\\AppData\\Roaming\\Vantile"},
        {"C:\\Users\\u\\AppData\\Roaming\\\\", "C:\\Users\\u\\AppData\\Roaming\\Vantile"},
        {"C:/Users/u/AppData/Roaming/", "C:/Users/u/AppData/Roaming\\Vantile"},
        {"D:\\", "D:\\Vantile"},
        {"\\\\server\\share\\u", "\\\\server\\share\\u\\Vantile"},
        {"C:\\Users\\J\xC3\xBCrgen\\AppData\\Roaming",
         "C:\\Users\\J\xC3\xBCrgen\\AppData\\Roaming\\Vantile"},
    };
    for (const DirectoryCase& c : cases) {
        SCOPED_TRACE(c.appdata);
        EXPECT_EQ(settings_directory_for(c.appdata), c.expected);
    }
}

TEST(SettingsDirectoryFor, WithoutAppdataUsesTheSystemsApplicationDataFolder) {
    // A null pointer and an empty text must lead to the same folder; only its shape is checked
    // (absolute, named Vantile, with an existing parent), since the system folder differs between
    // machines.
    const std::string directory = settings_directory_for(nullptr);
    EXPECT_EQ(settings_directory_for(""), directory);
    const fs::path path(windows::wide_name(directory));
    EXPECT_EQ(path.filename(), "Vantile");
    EXPECT_TRUE(path.is_absolute()) << directory;
    EXPECT_TRUE(fs::is_directory(path.parent_path())) << directory;
}

// Sets APPDATA for one test and restores it afterwards.
class DirWindowsTest : public ::testing::Test {
  protected:
    test_support::TemporaryDirectory directory;

    static void set_appdata(const fs::path& value) {
        _wputenv_s(L"APPDATA", value.wstring().c_str());
    }

    void TearDown() override { _wputenv_s(L"APPDATA", saved_ ? saved_->c_str() : L""); }

  private:
    static std::optional<std::wstring> saved() {
        const wchar_t* value = _wgetenv(L"APPDATA");
        return value ? std::optional<std::wstring>(value) : std::nullopt;
    }

    // Initialised as the fixture is constructed, before any set_appdata call, so TearDown restores
    // the value from before the test; an APPDATA that was unset is written back as an empty value.
    std::optional<std::wstring> saved_ = saved();
};

// The name outside ASCII checks that APPDATA is read as UTF-16 and the folder is made from the
// UTF-8 result without a loss.
TEST_F(DirWindowsTest, CreatesVantileUnderAppdataWithItsParents) {
    const fs::path appdata = directory.path() / fs::path(u8"J\u00FCrgen \u65E5\u672C") / "Roaming";
    set_appdata(appdata);
    const std::string created = settings_directory();
    const std::u8string expected = (appdata / "Vantile").u8string();
    EXPECT_EQ(created, std::string(expected.begin(), expected.end()));
    EXPECT_TRUE(fs::is_directory(appdata / "Vantile"));
    // An existing directory is used as it is.
    test_support::write_file(appdata / "Vantile" / "kept.txt", "x");
    EXPECT_EQ(settings_directory(), created);
    EXPECT_TRUE(fs::exists(appdata / "Vantile" / "kept.txt"));
}

TEST_F(DirWindowsTest, AFileInTheWayIsReported) {
    set_appdata(directory.path());
    test_support::write_file(directory.path() / "Vantile", "not a directory");
    EXPECT_THROW(settings_directory(), fs::filesystem_error);
}

}  // namespace
}  // namespace vantile::platform
