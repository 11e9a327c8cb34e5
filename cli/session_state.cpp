#include "cli/session_state.h"

#include "cli/json_writer.h"
#include "runtime/shortest_text.h"

namespace vantile::cli {
std::string session_state_json(const core::ConverterModel& model,
                               const std::optional<std::string>& clipboard,
                               const std::vector<std::string>& sounds) {
    std::string json = "{";
    const auto field = [&json](std::string_view name, const std::string& value) {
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
    field("valore_da", json_string(runtime::shortest_round_trip(model.valore_da())));
    field("valore_a", json_string(runtime::shortest_round_trip(model.valore_a())));
    field("num_decimali", std::to_string(model.num_decimali()));
    field("category", std::to_string(model.category_number()));
    field("suono_modo", std::to_string(model.program().suono_modo));
    field("lingua", json_string(model.program().lingua));
    field("clipboard", clipboard ? json_string(*clipboard) : "null");
    std::string keys = "[";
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
    field("focus", json_string(focus ? core::design_of(*focus).name : ""));
    field("closed", model.closed() ? "true" : "false");
    return json + "}";
}

}  // namespace vantile::cli
