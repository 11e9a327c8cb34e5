#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/control_id.h"
#include "core/converter_model.h"
#include "i18n/language.h"
#include "quantities/catalogue.h"

// Every event the converter window forwards to its model, as one list: its name, what it carries
// and the handler it runs. The window's buttons and menus, the command-line session and the
// model's fuzz target all read this list, so an event added here is one line and reaches them all.
namespace vantile::core {

// What an event carries besides itself.
enum class EventArgument : std::uint8_t {
    none,
    category,        // a category button's index
    keypad_key,      // a keypad key's index
    source_row,      // a row of the source unit list
    target_row,      // a row of the target unit list
    character_code,  // a typed character
    virtual_key,     // a physical key
    language,        // a row of the language table
    sound_mode,      // a SoundMode
};

struct WindowEvent {
    std::string_view name;
    EventArgument argument;
    // Runs the handler; true when the event is used up (a key on a unit list that the list's own
    // key handling must not see as well).
    bool (*run)(ConverterModel& model, int argument);
};

namespace window_events_detail {

using M = ConverterModel;
using A = EventArgument;

template <auto method>
bool plain(M& model, int) {
    (model.*method)();
    return true;
}

template <auto method>
bool with_argument(M& model, int argument) {
    (model.*method)(argument);
    return true;
}

template <auto method>
bool used_up_or_not(M& model, int argument) {
    return (model.*method)(argument);
}

inline bool lingua(M& model, int language) {
    model.click_lingua(i18n::kLanguages[language].code);
    return true;
}

inline bool suono(M& model, int mode) {
    model.click_suono(static_cast<std::int16_t>(mode));
    return true;
}

inline constexpr WindowEvent kEvents[] = {
    {"activate", A::none, plain<&M::activate>},
    {"option3", A::category, with_argument<&M::click_option3>},
    {"tipo", A::none, plain<&M::click_tipo>},
    {"dropdown_mis1", A::none, plain<&M::dropdown_mis1>},
    {"dropdown_mis2", A::none, plain<&M::dropdown_mis2>},
    {"mis1", A::source_row, with_argument<&M::click_mis1>},
    {"mis2", A::target_row, with_argument<&M::click_mis2>},
    {"command1", A::keypad_key, with_argument<&M::click_command1>},
    {"keypress", A::character_code, with_argument<&M::keypress_calcola>},
    {"keydown", A::virtual_key, with_argument<&M::keydown_calcola>},
    {"keydown_mis1", A::virtual_key, used_up_or_not<&M::keydown_mis1>},
    {"keydown_mis2", A::virtual_key, used_up_or_not<&M::keydown_mis2>},
    {"keypress_mis1", A::character_code, with_argument<&M::keypress_mis1>},
    {"keypress_mis2", A::character_code, with_argument<&M::keypress_mis2>},
    {"calcola", A::none, plain<&M::click_calcola>},
    {"dec", A::none, plain<&M::click_dec>},
    {"chs", A::none, plain<&M::click_chs>},
    {"cancuno", A::none, plain<&M::click_cancuno>},
    {"clx", A::none, plain<&M::click_clx>},
    {"x_y", A::none, plain<&M::click_x_y>},
    {"copia", A::none, plain<&M::click_copia>},
    {"incolla", A::none, plain<&M::click_incolla>},
    {"esci", A::none, plain<&M::click_esci>},
    {"lingua", A::language, lingua},
    {"suono", A::sound_mode, suono},
    {"guida", A::none, plain<&M::apri_guida>},
    {"note", A::none, plain<&M::click_note>},
    {"piano", A::none, plain<&M::click_piano>},
    {"ingombro", A::none, plain<&M::click_ingombro>},
    {"calcolatrice", A::none, plain<&M::click_calcolatrice>},
    {"tastiera", A::none, plain<&M::click_tastiera>},
    {"vant", A::none, plain<&M::click_vant>},
};

}  // namespace window_events_detail

inline constexpr std::span<const WindowEvent> kWindowEvents = window_events_detail::kEvents;

// The event of a name; a name that is not in the list does not compile.
consteval const WindowEvent& window_event(std::string_view name) {
    for (const WindowEvent& event : kWindowEvents) {
        if (event.name == name) return event;
    }
    throw std::logic_error("no window event of that name");
}

// The names three events had before every event took the name of its control or menu, still read
// from session scripts written with them.
struct EventAlias {
    std::string_view alias;
    std::string_view name;
};
inline constexpr EventAlias kEventAliases[] = {
    {"key", "command1"},
    {"lang", "lingua"},
    {"sound", "suono"},
};

// The event of a name, or of an earlier name, read at run time (a session line); none for an
// unknown name.
constexpr const WindowEvent* find_window_event(std::string_view name) {
    for (const EventAlias& alias : kEventAliases) {
        if (alias.alias == name) name = alias.name;
    }
    for (const WindowEvent& event : kWindowEvents) {
        if (event.name == name) return &event;
    }
    return nullptr;
}

// The arguments an event can carry in the window's present state, lowest to highest. A unit
// list's rows are those it has now: a user drops the list down before choosing a row.
struct ArgumentRange {
    int lowest;
    int highest;
};
constexpr ArgumentRange argument_range(EventArgument argument, const ConverterModel& model) {
    switch (argument) {
        case EventArgument::none:
            return {0, 0};
        case EventArgument::category:
            return {0, quantities::kCategoryCount - 1};
        case EventArgument::keypad_key:
            return {0, ConverterModel::kKeypadKeys - 1};
        case EventArgument::source_row:
            return {0, static_cast<int>(model.mis1().rows.size()) - 1};
        case EventArgument::target_row:
            return {0, static_cast<int>(model.mis2().rows.size()) - 1};
        case EventArgument::character_code:
        case EventArgument::virtual_key:
            return {0, 255};  // key codes are bytes
        case EventArgument::language:
            return {0, static_cast<int>(i18n::kLanguageCount) - 1};
        case EventArgument::sound_mode:
            return {shared::kNoSound, shared::kSystemBeep};
    }
    return {0, 0};
}

// The language argument of a language code ("it", "en", "de").
constexpr std::optional<int> language_argument(std::string_view code) {
    const auto language = i18n::language_of(code);
    if (!language) return std::nullopt;
    return static_cast<int>(i18n::index_of(*language));
}

// Which event each button and menu entry of the window raises, and with which argument.
struct ControlEvent {
    ControlId control;
    const WindowEvent* event;
    int argument = 0;
};

// The event a click on a control (or the choice of a menu entry) raises; none for the controls
// that raise no click event of their own (frames, labels, displays, the unit lists and menus).
std::optional<ControlEvent> event_of_control(ControlId control);

}  // namespace vantile::core
