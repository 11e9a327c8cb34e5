#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/memory_converter.h"
#include "platform/default_sounds.h"
#include "platform/windows/windows_clipboard.h"
#include "platform/windows/windows_launcher.h"
#include "platform/windows/windows_window_placement.h"
#include "tests/test_files.h"
#include "win/converter_window.h"

// The Windows ports of the desktop program, on the system's own calls under Wine.
namespace vantile::platform {
namespace {

using test_support::contents_of;
using test_support::TemporaryDirectory;
using test_support::write_file;

// What another program reads from the clipboard, or puts there.
std::wstring clipboard_units() {
    std::wstring units;
    if (!OpenClipboard(nullptr)) return units;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        units = static_cast<const wchar_t*>(GlobalLock(memory));
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return units;
}

void put_on_clipboard(const std::wstring& units) {
    const SIZE_T bytes = (units.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), units.c_str(), bytes);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// The program's text, its lines ending with LF, goes to the clipboard with the CR LF that other
// programs of Windows read; it comes back as it was, and nothing once the clipboard is cleared.
TEST(WindowsClipboard, GivesOtherProgramsCrLfAndGivesBackTheTextItWasGiven) {
    struct Case {
        std::string text;
        std::wstring on_clipboard;
    };
    const Case cases[] = {
        {"123.450,00", L"123.450,00"},
        {"1,5 \xE2\x82\xAC", L"1,5 \u20AC"},
        {"Fu\xC3\x9F \xC2\xB2 \xC2\xB5", L"Fu\u00DF \u00B2 \u00B5"},
        {"", L""},
        {"a\nb\n\nc", L"a\r\nb\r\n\r\nc"},
    };
    WindowsClipboard clipboard;
    for (const Case& c : cases) {
        clipboard.set_text(c.text);
        EXPECT_EQ(clipboard_units(), c.on_clipboard) << c.text;
        EXPECT_EQ(clipboard.text(), c.text) << c.text;
    }
    clipboard.clear();
    EXPECT_EQ(clipboard.text(), std::nullopt);
}

// Another program's lines, ending with CR LF or LF alone, read as the program's LF.
TEST(WindowsClipboard, ReadsLinesOfOtherProgramsEndingWithCrLfOrLf) {
    WindowsClipboard clipboard;
    for (const std::wstring& units : {std::wstring(L"a\r\nb\r\n"), std::wstring(L"a\nb\n")}) {
        put_on_clipboard(units);
        EXPECT_EQ(clipboard.text(), "a\nb\n");
    }
}

using Outcome = DefaultSoundResult::Outcome;

std::string path_text(const std::filesystem::path& path) {
    return path.string();
}

TEST(WindowsDefaultSounds, CopiesWhatIsMissingAndLeavesTheUsersOwnSoundsAlone) {
    TemporaryDirectory shipped;
    TemporaryDirectory settings;
    for (const std::string_view name : kSoundFiles) {
        write_file(shipped.path() / std::string(name), "shipped " + std::string(name));
    }
    write_file(settings.path() / "yes.wav", "the user's own");

    const auto results =
        install_default_sounds(path_text(shipped.path()), path_text(settings.path()));
    ASSERT_EQ(results.size(), kSoundFiles.size());
    EXPECT_EQ(results[0].outcome, Outcome::copied);   // tasto.wav
    EXPECT_EQ(results[1].outcome, Outcome::present);  // yes.wav
    EXPECT_EQ(results[2].outcome, Outcome::copied);   // ahi.wav
    EXPECT_EQ(contents_of(settings.path() / "tasto.wav"), "shipped tasto.wav");
    EXPECT_EQ(contents_of(settings.path() / "yes.wav"), "the user's own");
    // Nothing is left under a name of its own beside the sounds.
    EXPECT_EQ(test_support::names_in(settings.path()),
              (std::vector<std::string>{"ahi.wav", "tasto.wav", "yes.wav"}));

    // A second start finds them all.
    for (const auto& result :
         install_default_sounds(path_text(shipped.path()), path_text(settings.path()))) {
        EXPECT_EQ(result.outcome, Outcome::present) << result.file_name;
    }
}

TEST(WindowsDefaultSounds, AMissingSourceFailsEachFileWithoutCopyingAnything) {
    TemporaryDirectory settings;
    for (const std::string& source : {std::string(), path_text(settings.path() / "absent")}) {
        for (const auto& result : install_default_sounds(source, path_text(settings.path()))) {
            EXPECT_EQ(result.outcome, Outcome::failed) << source << ": " << result.file_name;
            EXPECT_EQ(result.error.value(), ENOENT) << source << ": " << result.file_name;
        }
    }
    EXPECT_TRUE(test_support::names_in(settings.path()).empty());
}

TEST(WindowsProgramStarter, FindsProgramsOnThePathAndFailsOnWhatIsNotThere) {
    WindowsProgramStarter starter;
    const auto found = starter.find_on_path("cmd.exe");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->ends_with("\\cmd.exe")) << *found;
    EXPECT_EQ(starter.find_on_path("no-such-calculator.exe"), std::nullopt);
    EXPECT_FALSE(starter.start("c:/no/such/folder/calc.exe"));
    EXPECT_FALSE(starter.change_directory("c:/no/such/folder"));
}

// Always on top moves the window of that class in and out of the topmost band; a window that
// is not there is left alone.
TEST(WindowsWindowPlacement, MovesTheNamedWindowInAndOutOfTheTopmostBand) {
    core::MemoryConverter converter;
    win::ConverterWindow window(converter.model, GetModuleHandleW(nullptr));
    ASSERT_TRUE(IsWindow(window.handle())) << "no window: is there a display?";
    const auto topmost = [&window] {
        return (GetWindowLongW(window.handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    };
    WindowsWindowPlacement placement;
    EXPECT_FALSE(topmost());
    placement.place("Form28", true);
    EXPECT_TRUE(topmost());
    placement.place("Form15", false);
    EXPECT_TRUE(topmost());
    placement.place("Form28", false);
    EXPECT_FALSE(topmost());
}

}  // namespace
}  // namespace vantile::platform
