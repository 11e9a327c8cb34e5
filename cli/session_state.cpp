/*
 * Builds the session's "show" line as one JSON object. It holds the converter model's texts,
 * values and control states, the clipboard and sounds passed in, and the keyboard-help window's
 * layout when that window is loaded. Every field goes through one lambda that takes text already
 * in JSON form: strings arrive through json_string, while numbers and booleans are spliced in as
 * they are. Keys keep the model's own names, and the fields appear in a fixed order.
 */
#include "cli/session_state.h"

#include "cli/json_writer.h"
#include "runtime/shortest_text.h"

namespace vantile::cli {
namespace {

// The keyboard-help window while it is loaded: its place, its height with and without the frame
// in twips, whether it is shrunk, and each control's text, visibility and place (left, top, width,
// height in twips).
std::string keyboard_help_json(const core::KeyboardHelpModel& form32) {
    // When the window is not loaded, it is written as the JSON null rather than as an empty
    // object.
    if (!form32.loaded()) return "null";
    std::string controls;
    for (const core::WindowControl& control : form32.controls()) {
        if (!controls.empty()) controls += ',';
        const shared::Rect& rect = control.rect;
        // Each control becomes a member keyed by its name, with its rect as a four-number array.
        controls += json_string(control.name) + ":{\"text\":" + json_string(control.text) +
                    ",\"visible\":" + (control.visible ? "true" : "false") + ",\"rect\":[" +
                    std::to_string(rect.left) + ',' + std::to_string(rect.top) + ',' +
                    std::to_string(rect.width) + ',' + std::to_string(rect.height) + "]}";
    }
    return "{\"left\":" + std::to_string(form32.left()) +
           ",\"top\":" + std::to_string(form32.top()) +
           ",\"height\":" + std::to_string(form32.height()) +
           ",\"inner_height\":" + std::to_string(form32.inner_height()) +
           ",\"ridotto\":" + (form32.ridotto() ? "true" : "false") + ",\"controls\":{" + controls +
           "}}";
}

}  // namespace

std::string session_state_json(const core::ConverterModel& model,
                               const std::optional<std::string>& clipboard,
                               const std::vector<std::string>& sounds) {
    std::string json = "{";
    const auto field = [&json](std::string_view name, const std::string& value) {
        // Anything past the opening brace means a field is already written, so a comma goes first.
        if (json.size() > 1) json += ",";
        json += json_string(name) + ":" + value;
    };
    field("num_da", json_string(model.num_da()));
    field("Num_a", json_string(model.num_a()));
    field("Label3", json_string(model.control(core::ControlId::Label3).text));
    field("Label4", json_string(model.control(core::ControlId::Label4).text));
    field("Mis1", json_string(model.mis1().text));
    field("Mis2", json_string(model.mis2().text));
    field("cifre", json_string(model.cifre()));
    // Both values are written as quoted strings of their shortest round-trip text, not as JSON
    // numbers.
    field("valore_da", json_string(runtime::shortest_round_trip(model.valore_da())));
    field("valore_a", json_string(runtime::shortest_round_trip(model.valore_a())));
    field("num_decimali", std::to_string(model.num_decimali()));
    field("category", std::to_string(model.category_number()));
    field("suono_modo", std::to_string(model.program().suono_modo));
    field("lingua", json_string(model.program().lingua));
    field("clipboard", clipboard ? json_string(*clipboard) : "null");
    std::string keys = "[";
    // Only keypad keys whose buttons are visible are listed, by index: with keys 0 and 2 shown,
    // the field is [0,2].
    for (int i = 0; i < core::ConverterModel::kKeypadKeys; ++i) {
        if (!model.control(core::command1(i)).visible) continue;
        if (keys.size() > 1) keys += ',';
        keys += std::to_string(i);
    }
    field("keys", keys + "]");
    field("chs", model.control(core::ControlId::chs).visible ? "true" : "false");
    std::string played = "[";
    for (const auto& sound : sounds) {
        if (played.size() > 1) played += ',';
        played += json_string(sound);
    }
    field("sounds", played + "]");
    const auto focus = model.focus();
    // With no focused control, the field is the empty string, not null.
    field("focus", json_string(focus ? core::design_of(*focus).name : ""));
    field("closed", model.closed() ? "true" : "false");
    field("piano", model.control(core::ControlId::piano).checked ? "true" : "false");
    field("compatto", model.compatto() ? "true" : "false");
    field("window_height", std::to_string(model.window_height()));
    field("controls_height", std::to_string(model.controls_height()));
    field("form32", keyboard_help_json(model.form32()));
    return json + "}";
}

}  // namespace vantile::cli
