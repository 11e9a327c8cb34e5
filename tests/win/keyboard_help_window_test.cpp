/*
 * Tests the keyboard-help window that the converter window's tastiera menu entry opens. Each test
 * opens the window itself by sending that entry's command id, and it finds the window again by
 * class name whenever it needs it. The tests check the window's owner, topmost style, fixed frame,
 * place and size, converted from twips, and every child against the form32 model. They also check
 * that the key list for the load-time language is shown whole, that the shrink button toggles the
 * height through the model's ridotto flag, and that both the exit button and the close box unload
 * the model.
 */
#include "win/keyboard_help_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/memory_converter.h"
#include "core/twips.h"
#include "platform/windows/system_names.h"
#include "win/converter_window.h"

namespace vantile::win {
namespace {

using core::ControlId;
using core::KeyboardHelpModel;

RECT client_rect_of(HWND control, HWND window) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// All bits of `style` must be set, so a combined mask such as WS_CAPTION | WS_SYSMENU fails if any
// one part is missing.
bool has_style(HWND window, LONG_PTR style) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) == style;
}

// The keyboard-help window as the converter's menu entry opens it.
class KeyboardHelpWindowTest : public ::testing::Test {
  protected:
    core::MemoryConverter converter;
    ConverterWindow window{converter.model, GetModuleHandleW(nullptr)};

    void SetUp() override {
        ASSERT_TRUE(IsWindow(window.handle())) << "no window: is there a display?";
    }

    void choose_menu_entry(ControlId entry) {
        const int id = ConverterWindow::kFirstCommandId + static_cast<int>(core::index_of(entry));
        SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    HWND keyboard_help() const { return FindWindowW(KeyboardHelpWindow::kClassName, nullptr); }
    HWND child(int id) const { return GetDlgItem(keyboard_help(), id); }
    // The button's own handle goes in lParam, as a real button click sends it.
    void click(int id) {
        SendMessageW(keyboard_help(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(child(id)));
    }
    int pixels(int twips) const { return core::twips_to_pixels(twips, window.dpi()); }
    int client_height() const {
        RECT client{};
        GetClientRect(keyboard_help(), &client);
        return client.bottom;
    }
};

TEST_F(KeyboardHelpWindowTest, OpensOnTopAtItsDesignPlaceWithItsControlsAtTheirRectangles) {
    choose_menu_entry(ControlId::tastiera);
    HWND help = keyboard_help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(IsWindowVisible(help));
    EXPECT_EQ(GetWindow(help, GW_OWNER), window.handle());
    EXPECT_TRUE(GetWindowLongPtrW(help, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // A fixed frame with a close box only.
    EXPECT_TRUE(has_style(help, WS_CAPTION | WS_SYSMENU));
    EXPECT_FALSE(has_style(help, WS_THICKFRAME));
    EXPECT_FALSE(has_style(help, WS_MINIMIZEBOX));
    EXPECT_FALSE(has_style(help, WS_MAXIMIZEBOX));
    RECT client{};
    GetClientRect(help, &client);
    EXPECT_EQ(client.right, pixels(KeyboardHelpModel::kInnerWidth));
    EXPECT_EQ(client.bottom, pixels(KeyboardHelpModel::kInnerHeight));
    RECT outer{};
    GetWindowRect(help, &outer);
    // The outer rectangle is in screen coordinates, so the window's frame corner itself must sit
    // at the design's left and top.
    EXPECT_EQ(outer.left, pixels(KeyboardHelpModel::kLeft));
    EXPECT_EQ(outer.top, pixels(KeyboardHelpModel::kTop));

    HWND control = GetWindow(help, GW_CHILD);
    for (const core::WindowControl& designed : converter.model.form32().controls()) {
        ASSERT_NE(control, nullptr) << designed.name;
        const RECT rect = client_rect_of(control, help);
        EXPECT_EQ(rect.left, pixels(designed.rect.left)) << designed.name;
        EXPECT_EQ(rect.top, pixels(designed.rect.top)) << designed.name;
        EXPECT_EQ(rect.right - rect.left, pixels(designed.rect.width)) << designed.name;
        EXPECT_EQ(rect.bottom - rect.top, pixels(designed.rect.height)) << designed.name;
        // IsWindowVisible returns nonzero rather than exactly TRUE, hence the != 0 before
        // comparing with the model's bool.
        EXPECT_EQ(IsWindowVisible(control) != 0, designed.visible) << designed.name;
        wchar_t text[2048]{};
        GetWindowTextW(control, text, static_cast<int>(std::size(text)));
        EXPECT_EQ(platform::windows::utf8_name(text), designed.text) << designed.name;
        control = GetWindow(control, GW_HWNDNEXT);
    }
}

// The list of the language at load time shows, every key on a line of its own, none cut off.
TEST_F(KeyboardHelpWindowTest, ShowsTheKeyListOfTheLanguageWholeOneKeyALine) {
    struct Case {
        ControlId language;
        const char* shown;
        const char* hidden;
    };
    // Italian shows Text1 and hides Text2, while English and German both show Text2.
    for (const Case& c :
         {Case{ControlId::lin_it, "Text1", "Text2"}, Case{ControlId::lin_en, "Text2", "Text1"},
          Case{ControlId::lin_de, "Text2", "Text1"}}) {
        // The language is set before the window opens because the list is picked when the window
        // loads.
        choose_menu_entry(c.language);
        choose_menu_entry(ControlId::tastiera);
        HWND help = keyboard_help();
        ASSERT_NE(help, nullptr) << c.shown;
        HWND shown = nullptr;
        HWND hidden = nullptr;
        HWND control = GetWindow(help, GW_CHILD);
        for (const core::WindowControl& designed : converter.model.form32().controls()) {
            if (designed.name == c.shown) shown = control;
            if (designed.name == c.hidden) hidden = control;
            control = GetWindow(control, GW_HWNDNEXT);
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(IsWindowVisible(shown)) << c.shown;
        EXPECT_FALSE(IsWindowVisible(hidden)) << c.hidden;
        // The list's own font, alive as long as the window.
        const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(shown, WM_GETFONT, 0, 0));
        // When the control uses the system font, WM_GETFONT gives null and GetObjectType returns
        // 0, so this also fails when no font of its own was set.
        EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT)) << c.shown;
        const std::string& text = converter.model.form32().control(c.shown).text;
        // If the edit control wrapped any key onto a second line, its line count would exceed this
        // newline count plus one; for example, "A\nB\n" gives 2 here and 3 from the control.
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        // The text ends with a line break: the edit control counts the empty line after it.
        EXPECT_EQ(SendMessageW(shown, EM_GETLINECOUNT, 0, 0), lines + 1) << c.shown;
        RECT room{};
        SendMessageW(shown, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        // Line index lines - 1 is the last line with text. Its first character index plus its
        // length minus 1 is its last character; for example, a start of 40 and a length of 12 give
        // 51.
        const auto last = SendMessageW(shown, EM_LINEINDEX, lines - 1, 0);
        const auto last_end = last + SendMessageW(shown, EM_LINELENGTH, last, 0) - 1;
        // The result packs x in the low word and y in the high word; the short casts keep negative
        // positions negative.
        const auto corner = SendMessageW(shown, EM_POSFROMCHAR, last_end, 0);
        EXPECT_LT(static_cast<short>(HIWORD(corner)), room.bottom) << c.shown;
        EXPECT_LT(static_cast<short>(LOWORD(corner)), room.right) << c.shown;
        // Closing here makes the next case load the window again in its own language.
        click(KeyboardHelpWindow::kCommand1Id);
    }
}

TEST_F(KeyboardHelpWindowTest, TheShrinkButtonShrinksTheWindowToItsButtonsAndBack) {
    choose_menu_entry(ControlId::tastiera);
    const int full = client_height();
    click(KeyboardHelpWindow::kCommand2Id);
    EXPECT_TRUE(converter.model.form32().ridotto());
    // The model's heights count the caption and border, the client area does not.
    constexpr int kFrame = KeyboardHelpModel::kFullHeight - KeyboardHelpModel::kInnerHeight;
    // The frame is the model's full height minus its inner height. For example, with full 4000,
    // inner 3600 and reduced 1500 twips, the reduced client area is 1100 twips.
    EXPECT_EQ(client_height(), pixels(KeyboardHelpModel::kReducedHeight - kFrame));
    click(KeyboardHelpWindow::kCommand2Id);
    EXPECT_EQ(client_height(), full);
}

TEST_F(KeyboardHelpWindowTest, ExitAndTheCloseBoxUnloadTheModelAndTheMenuOpensItAgain) {
    // The first pass closes with the exit button and the second with WM_CLOSE; each reopens the
    // window first.
    for (const bool close_box : {false, true}) {
        choose_menu_entry(ControlId::tastiera);
        HWND help = keyboard_help();
        ASSERT_NE(help, nullptr);
        if (close_box) {
            SendMessageW(help, WM_CLOSE, 0, 0);
        } else {
            click(KeyboardHelpWindow::kCommand1Id);
        }
        EXPECT_FALSE(converter.model.form32().loaded()) << close_box;
        EXPECT_FALSE(IsWindow(help)) << close_box;
    }
    choose_menu_entry(ControlId::tastiera);
    EXPECT_NE(keyboard_help(), nullptr);
}

}  // namespace
}  // namespace vantile::win
