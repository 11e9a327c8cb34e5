/*
 * Tests the about window that the converter window opens when its menu entry is chosen. The
 * fixture builds a converter window over an in-memory converter, and SetUp sends that entry's
 * command, so the about window is already open when each test body runs. The tests compare the
 * window's client size and each child's rectangle and text with the model's design, converted from
 * twips to pixels at the window's DPI. They also check that both O.K. and the close box unload the
 * model and destroy the window.
 */
#include "win/about_window.h"

#include <gtest/gtest.h>

#include <string>

#include "core/memory_converter.h"
#include "core/twips.h"
#include "platform/windows/system_names.h"
#include "win/converter_window.h"

namespace vantile::win {
namespace {

// MapWindowPoints with a null source treats the RECT as two POINTs, its left/top and right/bottom
// corners, and turns both from screen into client coordinates.
RECT client_rect_of(HWND control, HWND window) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The about window as the converter's menu entry opens it and O.K. closes it.
class AboutWindowTest : public ::testing::Test {
  protected:
    core::MemoryConverter converter;
    ConverterWindow window{converter.model, GetModuleHandleW(nullptr)};

    void SetUp() override {
        ASSERT_TRUE(IsWindow(window.handle())) << "no window: is there a display?";
        choose_menu_entry(core::ControlId::vant);
    }

    void choose_menu_entry(core::ControlId entry) {
        // The command id is kFirstCommandId plus the control's index, the same id the window's
        // menu entry sends; a zero notification and lParam match a menu's WM_COMMAND.
        const int id = ConverterWindow::kFirstCommandId + static_cast<int>(core::index_of(entry));
        SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    // The lookup uses the class name only, so it returns whichever about window exists, or null
    // once it is destroyed.
    HWND about() const { return FindWindowW(AboutWindow::kClassName, nullptr); }
    int pixels(int twips) const { return core::twips_to_pixels(twips, window.dpi()); }
};

TEST_F(AboutWindowTest, ShowsItsControlsAtTheirDesignRectanglesOverTheConverter) {
    HWND about_window = about();
    ASSERT_NE(about_window, nullptr);
    EXPECT_TRUE(IsWindowVisible(about_window));
    EXPECT_EQ(GetWindow(about_window, GW_OWNER), window.handle());
    RECT client{};
    GetClientRect(about_window, &client);
    EXPECT_EQ(client.right, pixels(core::AboutModel::kWindow.width));
    EXPECT_EQ(client.bottom, pixels(core::AboutModel::kWindow.height));

    // The controls in the order of the model, each with its text at its place.
    HWND control = GetWindow(about_window, GW_CHILD);
    // The children are walked in z-order alongside the model's controls, so this relies on the
    // window creating them in model order; the ASSERT stops before a null handle is used.
    for (const core::WindowControl& designed : converter.model.form15().controls()) {
        ASSERT_NE(control, nullptr) << designed.name;
        const RECT rect = client_rect_of(control, about_window);
        EXPECT_EQ(rect.left, pixels(designed.rect.left)) << designed.name;
        EXPECT_EQ(rect.top, pixels(designed.rect.top)) << designed.name;
        EXPECT_EQ(rect.right - rect.left, pixels(designed.rect.width)) << designed.name;
        EXPECT_EQ(rect.bottom - rect.top, pixels(designed.rect.height)) << designed.name;
        wchar_t text[128]{};
        GetWindowTextW(control, text, static_cast<int>(std::size(text)));
        EXPECT_EQ(platform::windows::utf8_name(text), designed.text) << designed.name;
        control = GetWindow(control, GW_HWNDNEXT);
    }
}

TEST_F(AboutWindowTest, OkClosesTheWindowAndUnloadsItsModel) {
    HWND about_window = about();
    ASSERT_NE(about_window, nullptr);
    SendMessageW(about_window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_FALSE(converter.model.form15().loaded());
    EXPECT_FALSE(IsWindow(about_window));
    // The menu entry opens it again.
    choose_menu_entry(core::ControlId::vant);
    EXPECT_NE(about(), nullptr);
}

TEST_F(AboutWindowTest, TheCloseBoxUnloadsItsModel) {
    SendMessageW(about(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(converter.model.form15().loaded());
    EXPECT_EQ(about(), nullptr);
}

}  // namespace
}  // namespace vantile::win
