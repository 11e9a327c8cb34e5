#include "cli/session_command.h"

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "cli/cli_error.h"
#include "cli/locale_separators.h"
#include "cli/options.h"
#include "cli/session_state.h"
#include "core/converter_model.h"
#include "i18n/language.h"
#include "platform/memory_ports.h"
#include "platform/settings_file.h"

namespace vantile::cli {
namespace {

struct Session {
    core::ProgramState program;
    platform::MemoryClipboard clipboard;
    platform::RecordingSound sound;
    platform::RecordingLauncher launcher;
    std::unique_ptr<platform::SettingsFile> settings;
    std::optional<core::ConverterModel> model;
};

int whole_number(std::string_view text, std::string_view line) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("not a whole number in line '" + std::string(line) + "'");
    }
    return value;
}

// The row of a unit list named by its number or by the text it shows once filled.
int list_row(const core::UnitList& list, std::string_view argument, std::string_view line) {
    if (!argument.empty() && argument.find_first_not_of("0123456789") == std::string_view::npos) {
        const int row = whole_number(argument, line);
        if (row >= static_cast<int>(list.rows.size())) {
            throw UsageError("no row " + std::string(argument) + " in line '" + std::string(line) +
                             "'");
        }
        return row;
    }
    for (std::size_t row = 0; row < list.rows.size(); ++row) {
        if (list.rows[row] == argument) return static_cast<int>(row);
    }
    throw UsageError("no row '" + std::string(argument) + "' in line '" + std::string(line) + "'");
}

using Handler = std::function<void(Session&, std::string_view argument, std::string_view line)>;

std::function<void(Session&, std::string_view, std::string_view)> plain(
    void (core::ConverterModel::*method)()) {
    return [method](Session& s, std::string_view, std::string_view) { ((*s.model).*method)(); };
}

std::function<void(Session&, std::string_view, std::string_view)> with_number(
    void (core::ConverterModel::*method)(int)) {
    return [method](Session& s, std::string_view argument, std::string_view line) {
        ((*s.model).*method)(whole_number(argument, line));
    };
}

const std::map<std::string_view, Handler>& handlers() {
    using M = core::ConverterModel;
    static const std::map<std::string_view, Handler> table = {
        {"option3", with_number(&M::click_option3)},
        {"tipo", plain(&M::click_tipo)},
        {"mis1",
         [](Session& s, std::string_view argument, std::string_view line) {
             s.model->dropdown_mis1();
             s.model->click_mis1(list_row(s.model->mis1(), argument, line));
         }},
        {"mis2",
         [](Session& s, std::string_view argument, std::string_view line) {
             s.model->dropdown_mis2();
             s.model->click_mis2(list_row(s.model->mis2(), argument, line));
         }},
        {"key", with_number(&M::click_command1)},
        {"type",
         [](Session& s, std::string_view argument, std::string_view) {
             for (const char c : argument) s.model->keypress_calcola(static_cast<unsigned char>(c));
         }},
        {"keydown", with_number(&M::keydown_calcola)},
        {"keydown_mis1",
         [](Session& s, std::string_view argument, std::string_view line) {
             s.model->keydown_mis1(whole_number(argument, line));
         }},
        {"keydown_mis2",
         [](Session& s, std::string_view argument, std::string_view line) {
             s.model->keydown_mis2(whole_number(argument, line));
         }},
        {"keypress_mis1", with_number(&M::keypress_mis1)},
        {"keypress_mis2", with_number(&M::keypress_mis2)},
        {"calcola", plain(&M::click_calcola)},
        {"dec", plain(&M::click_dec)},
        {"chs", plain(&M::click_chs)},
        {"cancuno", plain(&M::click_cancuno)},
        {"clx", plain(&M::click_clx)},
        {"x_y", plain(&M::click_x_y)},
        {"copia", plain(&M::click_copia)},
        {"incolla", plain(&M::click_incolla)},
        {"esci", plain(&M::click_esci)},
        {"clipboard",
         [](Session& s, std::string_view argument, std::string_view line) {
             // "clipboard" alone leaves no text on the clipboard.
             if (line == "clipboard") {
                 s.clipboard.set(std::nullopt);
             } else {
                 s.clipboard.set(std::string(argument));
             }
         }},
        {"lang",
         [](Session& s, std::string_view argument, std::string_view line) {
             if (!i18n::language_of(argument)) {
                 throw UsageError("unknown language in line '" + std::string(line) + "'");
             }
             s.model->click_lingua(argument);
         }},
        {"sound",
         [](Session& s, std::string_view argument, std::string_view line) {
             const int mode = whole_number(argument, line);
             if (mode < 0 || mode > 2) {
                 throw UsageError("sound mode 0, 1 or 2 in line '" + std::string(line) + "'");
             }
             s.model->click_suono(static_cast<std::int16_t>(mode));
         }},
    };
    return table;
}

}  // namespace

int run_session(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out) {
    Options options(arguments);
    const auto locale = options.value("--locale");
    const auto settings_dir = options.value("--settings-dir");
    if (!options.positional().empty()) throw UsageError("session reads its events from stdin");

    Session session;
    session.program.lingua = std::string(i18n::kDefaultLanguageCode);
    if (settings_dir) {
        session.settings = std::make_unique<platform::SettingsFile>(std::string(*settings_dir));
        session.program.lingua = session.settings->load_language();
        session.program.suono_modo = session.settings->load_sound_mode();
        if (session.program.lingua.empty()) {
            session.program.lingua = std::string(i18n::kDefaultLanguageCode);
        }
    }
    session.model.emplace(session.program, session.clipboard, session.sound, session.launcher,
                          locale ? separators_of_locale(*locale) : environment_separators());
    session.model->set_settings_store(session.settings.get());
    session.model->load();
    session.model->activate();

    // Nothing reaches stdout unless every line was an event.
    std::ostringstream states;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto space = line.find(' ');
        const std::string_view event = std::string_view(line).substr(0, space);
        const std::string_view argument = space == std::string::npos
                                              ? std::string_view()
                                              : std::string_view(line).substr(space + 1);
        if (event == "show") {
            states << session_state_json(*session.model, session.clipboard.text(),
                                         session.sound.played)
                   << '\n';
            session.sound.played.clear();
            continue;
        }
        const auto handler = handlers().find(event);
        if (handler == handlers().end()) throw UsageError("unknown event in line '" + line + "'");
        handler->second(session, argument, line);
        if (auto message = session.model->take_message()) {
            throw std::runtime_error(*message);
        }
    }
    out << states.str();
    return 0;
}

}  // namespace vantile::cli
