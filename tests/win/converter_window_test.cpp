#include "win/converter_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/memory_converter.h"
#include "core/twips.h"
#include "quantities/number_system_units.h"

namespace vantile::win {
namespace {

using core::ControlId;
using core::ControlKind;

// A control's rectangle in the window's client area, in pixels.
RECT client_rect_of(HWND control, HWND window) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The pixel rectangle of a design rectangle at a DPI, placed inside its frame as every view of
// the design places it: the frame's corner and the control's offset are each rounded to pixels.
RECT expected_rect(const shared::Rect& rect, const shared::Rect* frame, int dpi) {
    const auto px = [dpi](int twips) { return core::twips_to_pixels(twips, dpi); };
    const int left = px(rect.left) + (frame != nullptr ? px(frame->left) : 0);
    const int top = px(rect.top) + (frame != nullptr ? px(frame->top) : 0);
    return {left, top, left + px(rect.width), top + px(rect.height)};
}

// The row of the binary number system in a list of number systems.
WPARAM binary_row(const core::UnitList& list) {
    for (std::size_t row = 0; row < list.rows.size(); ++row) {
        if (quantities::number_system_of(list.rows[row]) == numbers::NumberSystem::binary) {
            return row;
        }
    }
    ADD_FAILURE() << "no binary row";
    return 0;
}

// The window over a loaded model on memory ports, in the Italian of the design.
class ConverterWindowTest : public ::testing::Test {
  protected:
    core::MemoryConverter converter;
    ConverterWindow window{converter.model, GetModuleHandleW(nullptr)};

    // Wine makes windows only where it has a display to show them on.
    void SetUp() override {
        ASSERT_TRUE(IsWindow(window.handle())) << "no window: is there a display?";
        ASSERT_GT(window.dpi(), 0);
    }

    // Every control stands where `rect_of` puts it; labels that size themselves to their text
    // are checked for their corner only.
    void expect_controls_at(const std::function<shared::Rect(const core::ControlDesign&)>& rect_of,
                            const std::string& state) {
        for (const core::ControlDesign& design : core::form28_design()) {
            if (design.kind == ControlKind::menu || design.kind == ControlKind::menu_entry) {
                continue;
            }
            const shared::Rect frame =
                design.parent ? rect_of(core::design_of(*design.parent)) : shared::Rect{};
            const RECT expected =
                expected_rect(rect_of(design), design.parent ? &frame : nullptr, window.dpi());
            const RECT actual = client_rect_of(window.control_window(design.id), window.handle());
            const std::string where = state + ": " + std::string(design.name);
            EXPECT_EQ(actual.left, expected.left) << where;
            EXPECT_EQ(actual.top, expected.top) << where;
            if (design.rect.width == 0) continue;
            EXPECT_EQ(actual.right, expected.right) << where;
            EXPECT_EQ(actual.bottom, expected.bottom) << where;
        }
    }

    void expect_controls_where_the_model_has_them(const std::string& state) {
        expect_controls_at(
            [this](const core::ControlDesign& design) {
                return converter.model.control(design.id).rect;
            },
            state);
    }
};

// The loaded model holds the design's rectangles, the category buttons laid out for the
// language as the design gives them per language.
TEST_F(ConverterWindowTest, EachControlStandsAtItsDesignRectangle) {
    expect_controls_where_the_model_has_them("start");
}

TEST_F(ConverterWindowTest, TheClientAreaHasTheDesignSize) {
    RECT client{};
    GetClientRect(window.handle(), &client);
    EXPECT_EQ(client.right, core::twips_to_pixels(core::kForm28Rect.width, window.dpi()));
    EXPECT_EQ(client.bottom, core::twips_to_pixels(core::kForm28Rect.height, window.dpi()));
}

// The category buttons move with the language and the displays with a binary number system: the
// window follows the places the model gives after each event.
TEST_F(ConverterWindowTest, ControlsFollowThePlacesTheModelMovesThemTo) {
    struct Step {
        const char* state;
        ControlId control;
        int notification;  // BN_CLICKED for buttons and menus
    };
    const Step steps[] = {
        {"German", ControlId::lin_de, BN_CLICKED},
        {"English", ControlId::lin_en, BN_CLICKED},
        {"numbers", ControlId::Option3_11, BN_CLICKED},
        {"numbers, list dropped down", ControlId::Mis1, CBN_DROPDOWN},
        {"binary source", ControlId::Mis1, CBN_SELENDOK},
        {"lengths again", ControlId::Option3_0, BN_CLICKED},
    };
    HWND source_list = window.control_window(ControlId::Mis1);
    for (const Step& step : steps) {
        if (step.notification == CBN_SELENDOK) {
            SendMessageW(source_list, CB_SETCURSEL, binary_row(converter.model.mis1()), 0);
        }
        // Sent as the control or the menu sends it.
        const int id =
            ConverterWindow::kFirstCommandId + static_cast<int>(core::index_of(step.control));
        HWND sender = window.control_window(step.control);
        SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(id, step.notification),
                     reinterpret_cast<LPARAM>(sender));
        expect_controls_where_the_model_has_them(step.state);
        if (step.notification == CBN_SELENDOK) {
            EXPECT_EQ(converter.model.control(ControlId::num_da).rect.width,
                      core::layout::kBinaryDisplayWidth);
        }
    }
    EXPECT_EQ(converter.model.control(ControlId::Num_a).rect.width, core::layout::kDisplayWidth);
}

}  // namespace
}  // namespace vantile::win
