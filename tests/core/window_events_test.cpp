/*
 * Checks the table of named window events (kWindowEvents), which maps event names, and some
 * earlier alias names, to model handlers taking one int argument. The tests confirm that names are
 * unique and that find_window_event returns each entry. They also check that every clickable
 * control in Form28's design raises one event, with an argument inside argument_range. Finally,
 * running events by name must reach the same model state as calling the handlers directly.
 */
#include "core/window_events.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/core/converter_fixture.h"

namespace vantile::core::testing {
namespace {

// Each listed name maps back to its own entry. Lookup is case-sensitive, so "Calcola" is not found
// while "calcola" is, and an empty name finds nothing.
TEST(WindowEvents, EachNameIsListedOnceAndFoundByName) {
    std::set<std::string_view> names;
    for (const WindowEvent& event : kWindowEvents) {
        EXPECT_TRUE(names.insert(event.name).second) << event.name << " is listed twice";
        EXPECT_EQ(find_window_event(event.name), &event) << event.name;
    }
    EXPECT_EQ(find_window_event("Calcola"), nullptr);
    EXPECT_EQ(find_window_event(""), nullptr);
}

// Session scripts written with the earlier names of three events still run them.
TEST(WindowEvents, EarlierNamesFindTheirEvents) {
    // The aliases key, lang and sound lead to command1, lingua and suono, and each alias in
    // kEventAliases resolves to an existing event.
    EXPECT_EQ(find_window_event("key"), &window_event("command1"));
    EXPECT_EQ(find_window_event("lang"), &window_event("lingua"));
    EXPECT_EQ(find_window_event("sound"), &window_event("suono"));
    for (const EventAlias& alias : kEventAliases) {
        EXPECT_EQ(find_window_event(alias.alias), find_window_event(alias.name)) << alias.alias;
        EXPECT_NE(find_window_event(alias.name), nullptr) << alias.name;
    }
}

// Every button, category button and menu entry of the design raises an event; frames, labels,
// displays, lists and menus raise none of their own.
TEST(WindowEvents, EveryClickableControlRaisesAnEvent) {
    // A control counts as clickable when its kind is button, option button or menu entry. For
    // those, the raised argument must lie in the event's range, measured on a freshly built
    // window's model.
    for (const ControlDesign& design : form28_design()) {
        const bool clickable = design.kind == ControlKind::button ||
                               design.kind == ControlKind::option_button ||
                               design.kind == ControlKind::menu_entry;
        const auto raised = event_of_control(design.id);
        EXPECT_EQ(raised.has_value(), clickable) << design.name;
        if (!raised) continue;
        const auto range = argument_range(raised->event->argument, MemoryConverter().model);
        EXPECT_GE(raised->argument, range.lowest) << design.name;
        EXPECT_LE(raised->argument, range.highest) << design.name;
    }
}

// Controls that share a handler raise it with their own argument. Option3_7 gives option3 with 7,
// lin_it, lin_en and lin_de give lingua with 0, 1 and 2, suo gives suono 2 and suo2 suono 0, and
// both exit and esci run esci.
TEST_F(ConverterTest, ControlsRaiseTheirOwnHandlers) {
    const struct {
        ControlId control;
        std::string_view event;
        int argument;
    } cases[] = {
        {ControlId::Option3_7, "option3", 7},
        {ControlId::Command1_0, "command1", 0},
        {ControlId::Command1_16, "command1", 16},
        {ControlId::exit, "esci", 0},
        {ControlId::esci, "esci", 0},
        {ControlId::lin_de, "lingua", 2},
        {ControlId::lin_it, "lingua", 0},
        {ControlId::lin_en, "lingua", 1},
        {ControlId::suo, "suono", 2},
        {ControlId::suo2, "suono", 0},
        {ControlId::CancUno, "cancuno", 0},
    };
    for (const auto& c : cases) {
        const auto raised = event_of_control(c.control);
        ASSERT_TRUE(raised.has_value()) << design_of(c.control).name;
        EXPECT_EQ(raised->event->name, c.event) << design_of(c.control).name;
        EXPECT_EQ(raised->argument, c.argument) << design_of(c.control).name;
    }
}

// The list's handlers are the model's: running the events reaches the same state as calling
// the handlers.
TEST_F(ConverterTest, EventsRunTheModelsHandlers) {
    // Temperature is chosen by its 0-based index, and the mis1 and mis2 rows are looked up after
    // their dropdowns fill them. 100 °C converts to 212 °F, shown "212,00". category_number counts
    // from 1, hence kTemperature + 1.
    window_event("option3").run(model, kTemperature);
    window_event("dropdown_mis1").run(model, 0);
    window_event("mis1").run(model, row_of(model.mis1(), "Celsius"));
    window_event("dropdown_mis2").run(model, 0);
    window_event("mis2").run(model, row_of(model.mis2(), "Fahrenheit"));
    for (const char c : std::string("100")) window_event("keypress").run(model, c);
    window_event("calcola").run(model, 0);
    window_event("lingua").run(model, *language_argument("en"));
    window_event("suono").run(model, 2);
    EXPECT_EQ(model.category_number(), kTemperature + 1);
    EXPECT_EQ(model.mis1().text, "Celsius");
    EXPECT_EQ(model.num_a(), "212,00");
    EXPECT_EQ(program.lingua, "en");
    EXPECT_EQ(program.suono_modo, 2);
}

// A key the unit list must not handle as well is reported as used up.
TEST_F(ConverterTest, UnitListKeysSayWhetherTheyAreUsedUp) {
    // keydown_mis1 returns true for a digit, which the model takes for itself. It returns false
    // for key code 40, leaving the list to move its selection.
    EXPECT_TRUE(window_event("keydown_mis1").run(model, '5'));
    EXPECT_FALSE(window_event("keydown_mis1").run(model, 40));  // Down arrow moves in the list
}

// Ranges follow the current state: 12 categories (0 to 11), 17 keypad keys (0 to 16), 23 source
// rows once mis1 is filled, target rows by mis2's current size, and 3 languages. An unknown
// language code gets no argument at all.
TEST_F(ConverterTest, ArgumentRangesFollowTheWindow) {
    EXPECT_EQ(argument_range(EventArgument::category, model).highest, 11);
    EXPECT_EQ(argument_range(EventArgument::keypad_key, model).highest, 16);
    model.dropdown_mis1();
    EXPECT_EQ(argument_range(EventArgument::source_row, model).highest, 22);
    EXPECT_EQ(argument_range(EventArgument::target_row, model).highest,
              static_cast<int>(model.mis2().rows.size()) - 1);
    EXPECT_EQ(argument_range(EventArgument::language, model).highest, 2);
    EXPECT_EQ(language_argument("de"), 2);
    EXPECT_EQ(language_argument("fr"), std::nullopt);
}

}  // namespace
}  // namespace vantile::core::testing
