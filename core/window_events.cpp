/*
 * Maps a control of the converter window to the event a click on it raises, with the argument that
 * event carries. Indexed controls are recognised by their position among the ids, the rest by a
 * table of fixed bindings.
 */
#include "core/window_events.h"

namespace vantile::core {
namespace {

using enum ControlId;

// The buttons and menu entries that raise an event of their own; the category buttons, the
// keypad keys and the language entries raise theirs with their index (event_of_control).
constexpr ControlEvent kControlEvents[] = {
    {calcola, &window_event("calcola")},
    {esci, &window_event("esci")},
    {exit, &window_event("esci")},
    {chs, &window_event("chs")},
    {CancUno, &window_event("cancuno")},
    {clx, &window_event("clx")},
    {x_y, &window_event("x_y")},
    {dec, &window_event("dec")},
    {copia, &window_event("copia")},
    {incolla, &window_event("incolla")},
    {suo2, &window_event("suono"), shared::kNoSound},
    {suo1, &window_event("suono"), shared::kOwnSounds},
    {suo, &window_event("suono"), shared::kSystemBeep},
    {Guida, &window_event("guida")},
    {note, &window_event("note")},
    {piano, &window_event("piano")},
    {ingombro, &window_event("ingombro")},
    {calcolatrice, &window_event("calcolatrice")},
    {tastiera, &window_event("tastiera")},
    {vant, &window_event("vant")},
};

}  // namespace

std::optional<ControlEvent> event_of_control(ControlId control) {
    const auto index = static_cast<int>(index_of(control));
    const auto first_category = static_cast<int>(index_of(option3(0)));
    // Category buttons have consecutive ids from Option3(0), so the offset is the argument:
    // Option3(4) raises option3 with 4.
    if (index >= first_category && index < first_category + quantities::kCategoryCount) {
        return ControlEvent{control, &window_event("option3"), index - first_category};
    }
    const auto first_key = static_cast<int>(index_of(command1(0)));
    // The same for the keypad: Command1(10), the "," key, carries 10.
    if (index >= first_key && index < first_key + ConverterModel::kKeypadKeys) {
        return ControlEvent{control, &window_event("command1"), index - first_key};
    }
    // Language entries take their place in kLanguageEntries as argument.
    for (std::size_t language = 0; language < std::size(kLanguageEntries); ++language) {
        if (kLanguageEntries[language] == control) {
            return ControlEvent{control, &window_event("lingua"), static_cast<int>(language)};
        }
    }
    // Both esci and the menu's exit share the esci event; the three sound entries carry their
    // mode.
    for (const ControlEvent& binding : kControlEvents) {
        if (binding.control == control) return binding;
    }
    // Controls found nowhere above raise no event.
    return std::nullopt;
}

}  // namespace vantile::core
