/*
 * Checks where settings live. settings_directory_for builds the path from the values given for
 * XDG_CONFIG_HOME and HOME, with the password entry as the last resort. settings_directory reads
 * the real environment and also creates the folder. The fixture saves both variables when it is
 * built and puts them back after each test, so tests may set or unset them freely.
 */
#include "platform/settings_directory.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/test_files.h"

namespace vantile::platform {
namespace {

namespace fs = std::filesystem;

struct DirectoryCase {
    const char* xdg_config_home;
    const char* home;
    const char* expected;
};

TEST(SettingsDirectoryFor, PrefersAnAbsoluteXdgConfigHomeOverHome) {
    // An absolute XDG_CONFIG_HOME wins and loses its trailing slashes before "vantile" is added,
    // so "/" gives "/vantile". A relative, empty or unset one falls back to HOME plus
    // ".config/vantile", and HOME's own trailing slash is dropped too.
    const DirectoryCase cases[] = {
        {"/x/config", "/home/u", "/x/config/vantile"},
        {"/x/config/", "/home/u", "/x/config/vantile"},
        {"/x/config//", "/home/u", "/x/config/vantile"},
        {"/", "/home/u", "/vantile"},
        {"relative/config", "/home/u", "/home/u/.config/vantile"},
        {"", "/home/u", "/home/u/.config/vantile"},
        {nullptr, "/home/u", "/home/u/.config/vantile"},
        {nullptr, "/home/u/", "/home/u/.config/vantile"},
        {nullptr, "/", "/.config/vantile"},
    };
    for (const DirectoryCase& c : cases) {
        // A null XDG_CONFIG_HOME is shown as "(unset)", since a null char pointer cannot be added
        // to a std::string.
        SCOPED_TRACE(std::string(c.xdg_config_home ? c.xdg_config_home : "(unset)") + " / " +
                     c.home);
        EXPECT_EQ(settings_directory_for(c.xdg_config_home, c.home), c.expected);
    }
}

TEST(SettingsDirectoryFor, WithoutHomeUsesThePasswordEntry) {
    const passwd* entry = getpwuid(geteuid());
    if (entry == nullptr) GTEST_SKIP() << "this user has no password entry";
    const std::string expected = std::string(entry->pw_dir) + "/.config/vantile";
    EXPECT_EQ(settings_directory_for(nullptr, nullptr), expected);
    // A relative XDG_CONFIG_HOME together with an empty HOME also ends at the password entry's
    // home directory.
    EXPECT_EQ(settings_directory_for("relative", ""), expected);
}

// Sets XDG_CONFIG_HOME and HOME for one test and restores them afterwards.
class DirWindowsTest : public ::testing::Test {
  protected:
    test_support::TemporaryDirectory directory;

    void TearDown() override {
        restore("XDG_CONFIG_HOME", saved_xdg_config_home_);
        restore("HOME", saved_home_);
    }

  private:
    static std::optional<std::string> saved(const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    // These initializers run when the fixture is built, before the test body changes anything.
    std::optional<std::string> saved_xdg_config_home_ = saved("XDG_CONFIG_HOME");
    std::optional<std::string> saved_home_ = saved("HOME");
};

TEST_F(DirWindowsTest, CreatesTheDirectoryUnderXdgConfigHomeWithItsParents) {
    const fs::path config = directory.path() / "a" / "b";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // None of a, b or vantile exists yet, so the call must create all three levels.
    EXPECT_EQ(settings_directory(), (config / "vantile").string());
    EXPECT_TRUE(fs::is_directory(config / "vantile"));
    // An existing directory is used as it is.
    test_support::write_file(config / "vantile" / "kept.txt", "x");
    EXPECT_EQ(settings_directory(), (config / "vantile").string());
    EXPECT_TRUE(fs::exists(config / "vantile" / "kept.txt"));
}

TEST_F(DirWindowsTest, CreatesTheDirectoryUnderHomeWithoutXdgConfigHome) {
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", directory.path().c_str(), 1);
    EXPECT_EQ(settings_directory(), (directory.path() / ".config" / "vantile").string());
    EXPECT_TRUE(fs::is_directory(directory.path() / ".config" / "vantile"));
}

TEST_F(DirWindowsTest, AFileInTheWayIsReported) {
    setenv("XDG_CONFIG_HOME", directory.path().c_str(), 1);
    test_support::write_file(directory.path() / "vantile", "not a directory");
    // A regular file named vantile where the folder belongs must make the call throw a
    // filesystem_error.
    EXPECT_THROW(settings_directory(), fs::filesystem_error);
}

}  // namespace
}  // namespace vantile::platform
