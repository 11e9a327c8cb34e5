#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

// The resources vantile.exe carries: what Windows reads from the file before the program runs
// (its manifest) and what it shows of it (version, icon).
namespace {

// The program file, named by the build as a path of the build machine: Wine sees it on Z:.
std::wstring program_path() {
    std::wstring path =
        L"Z:" + std::wstring(VANTILE_PROGRAM_PATH,
                             VANTILE_PROGRAM_PATH + std::strlen(VANTILE_PROGRAM_PATH));
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

class ProgramResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(program_, nullptr) << "cannot read " << VANTILE_PROGRAM_PATH;
    }
    void TearDown() override {
        if (program_ != nullptr) FreeLibrary(program_);
    }

    std::string_view resource(LPCWSTR type, LPCWSTR name) const {
        return resource_of(program_, type, name);
    }
    static std::string_view resource_of(HMODULE module, LPCWSTR type, LPCWSTR name) {
        HRSRC found = FindResourceW(module, name, type);
        if (found == nullptr) return {};
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        return {bytes, SizeofResource(module, found)};
    }

    HMODULE program_ = LoadLibraryExW(program_path().c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
};

// The window tests carry the program's manifest too: they call TaskDialogIndirect, which only
// the common controls 6 have, and without it would not start on Windows.
TEST_F(ProgramResourcesTest, TheManifestAsksForPerMonitorDpiUtf8AndCommonControls6) {
    const std::pair<const char*, HMODULE> modules[] = {{"vantile.exe", program_},
                                                       {"this test program", nullptr}};
    for (const auto& [name, module] : modules) {
        const std::string_view manifest = resource_of(module, RT_MANIFEST, MAKEINTRESOURCEW(1));
        for (const std::string_view wanted :
             {std::string_view(">PerMonitorV2<"), std::string_view(">true/pm<"),
              std::string_view("<activeCodePage"), std::string_view(">UTF-8<"),
              std::string_view("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"")}) {
            EXPECT_NE(manifest.find(wanted), std::string_view::npos) << name << ": " << wanted;
        }
    }
}

TEST_F(ProgramResourcesTest, TheVersionIsTheProjectsAndTheIconIsThere) {
    const std::string_view version = resource(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    ASSERT_FALSE(version.empty());
    // The version's strings are UTF-16 in the resource.
    std::wstring expected;
    for (const char c : std::string_view(VANTILE_VERSION))
        expected.push_back(static_cast<wchar_t>(c));
    const std::wstring_view wide(reinterpret_cast<const wchar_t*>(version.data()),
                                 version.size() / sizeof(wchar_t));
    EXPECT_NE(wide.find(L"ProductVersion"), std::wstring_view::npos);
    EXPECT_NE(wide.find(expected), std::wstring_view::npos) << VANTILE_VERSION;
    EXPECT_FALSE(resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1)).empty());
}

}  // namespace
