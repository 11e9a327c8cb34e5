#include "cli/session_command.h"

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "cli/cli_error.h"
#include "cli/line_reader.h"
#include "cli/locale_separators.h"
#include "cli/options.h"
#include "cli/printable_quote.h"
#include "cli/session_state.h"
#include "core/converter_model.h"
#include "i18n/language.h"
#include "platform/memory_ports.h"
#include "platform/settings_file.h"
#include "quantities/catalogue.h"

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

// Key codes are bytes: the character code of a typed character, the virtual key code of a
// physical key.
constexpr int kLargestKeyCode = 255;

// An event's whole-number argument, which must lie between `lowest` and `highest`.
int whole_number(std::optional<std::string_view> argument, int lowest, int highest) {
    const std::string_view text = argument.value_or("");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        value < lowest || value > highest) {
        throw UsageError("takes a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest));
    }
    return value;
}

// The row of a unit list named by its number or by the text it shows once filled.
int list_row(const core::UnitList& list, std::optional<std::string_view> argument) {
    const std::string_view text = argument.value_or("");
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) {
        return whole_number(text, 0, static_cast<int>(list.rows.size()) - 1);
    }
    for (std::size_t row = 0; row < list.rows.size(); ++row) {
        if (list.rows[row] == text) return static_cast<int>(row);
    }
    throw UsageError("no row " + printable_quote(text));
}

// An event handler gets the text after the event's name and its first blank, exactly as it is;
// nothing when the line holds only the name.
using Handler = std::function<void(Session&, std::optional<std::string_view> argument)>;

template <typename Result>
Handler plain(Result (core::ConverterModel::*method)()) {
    return [method](Session& s, std::optional<std::string_view>) { ((*s.model).*method)(); };
}

template <typename Result>
Handler with_number(Result (core::ConverterModel::*method)(int), int lowest, int highest) {
    return [method, lowest, highest](Session& s, std::optional<std::string_view> argument) {
        ((*s.model).*method)(whole_number(argument, lowest, highest));
    };
}

template <typename Result>
Handler with_key_code(Result (core::ConverterModel::*method)(int)) {
    return with_number(method, 0, kLargestKeyCode);
}

const std::map<std::string_view, Handler>& handlers() {
    using M = core::ConverterModel;
    static const std::map<std::string_view, Handler> table = {
        {"option3", with_number(&M::click_option3, 0, quantities::kCategoryCount - 1)},
        {"tipo", plain(&M::click_tipo)},
        {"mis1",
         [](Session& s, std::optional<std::string_view> argument) {
             s.model->dropdown_mis1();
             s.model->click_mis1(list_row(s.model->mis1(), argument));
         }},
        {"mis2",
         [](Session& s, std::optional<std::string_view> argument) {
             s.model->dropdown_mis2();
             s.model->click_mis2(list_row(s.model->mis2(), argument));
         }},
        {"key", with_number(&M::click_command1, 0, M::kKeypadKeys - 1)},
        {"type",
         [](Session& s, std::optional<std::string_view> argument) {
             for (const char c : argument.value_or("")) {
                 s.model->keypress_calcola(static_cast<unsigned char>(c));
             }
         }},
        {"keydown", with_key_code(&M::keydown_calcola)},
        {"keydown_mis1", with_key_code(&M::keydown_mis1)},
        {"keydown_mis2", with_key_code(&M::keydown_mis2)},
        {"keypress_mis1", with_key_code(&M::keypress_mis1)},
        {"keypress_mis2", with_key_code(&M::keypress_mis2)},
        {"calcola", plain(&M::click_calcola)},
        {"dec", plain(&M::click_dec)},
        {"chs", plain(&M::click_chs)},
        {"cancuno", plain(&M::click_cancuno)},
        {"clx", plain(&M::click_clx)},
        {"x_y", plain(&M::click_x_y)},
        {"copia", plain(&M::click_copia)},
        {"incolla", plain(&M::click_incolla)},
        {"esci", plain(&M::click_esci)},
        {"lang",
         [](Session& s, std::optional<std::string_view> argument) {
             const std::string_view code = argument.value_or("");
             if (!i18n::language_of(code)) throw UsageError("takes it, en or de");
             s.model->click_lingua(code);
         }},
        {"sound",
         [](Session& s, std::optional<std::string_view> argument) {
             s.model->click_suono(static_cast<std::int16_t>(whole_number(argument, 0, 2)));
         }},
    };
    return table;
}

// A line split into the event's name and the rest after the first blank, kept exactly as it is;
// no argument when the line holds only the name.
struct EventLine {
    explicit EventLine(std::string_view line) {
        const auto space = line.find(' ');
        name = line.substr(0, space);
        if (space != std::string_view::npos) argument = line.substr(space + 1);
    }
    std::string_view name;
    std::optional<std::string_view> argument;
};

// Runs one event; throws UsageError with the reason when it is none the window can take now.
void run_event(Session& session, const EventLine& event) {
    // The clipboard belongs to the desktop, not to the window: it can change at any time.
    if (event.name == "clipboard") {
        session.clipboard.set(event.argument ? std::optional<std::string>(*event.argument)
                                             : std::nullopt);
        return;
    }
    const auto handler = handlers().find(event.name);
    if (handler == handlers().end()) throw UsageError("unknown event");
    if (session.model->closed()) throw UsageError("the window is closed");
    handler->second(session, event.argument);
}

}  // namespace

int run_session(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out) {
    const Options options(arguments, {{"--locale", true}, {"--settings-dir", true}});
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

    // Each state is written as soon as it is asked for, so that a program driving the session
    // can read it before sending the next events.
    LineReader lines(in);
    const auto where = [&lines] { return "line " + std::to_string(lines.number()); };
    std::string line;
    for (auto status = lines.next(line); status != LineReader::Status::end;
         status = lines.next(line)) {
        if (status == LineReader::Status::too_long) {
            throw UsageError(where() + ": longer than " + std::to_string(kLongestLine) + " bytes");
        }
        if (line.empty()) continue;
        const EventLine event(line);
        if (event.name == "show") {
            out << session_state_json(*session.model, session.clipboard.text(),
                                      session.sound.played)
                << '\n'
                << std::flush;
            session.sound.played.clear();
            continue;
        }
        try {
            run_event(session, event);
        } catch (const UsageError& error) {
            throw UsageError(where() + " " + printable_quote(line) + ": " + error.what());
        }
        if (auto message = session.model->take_message()) {
            throw std::runtime_error(where() + ": " + *message);
        }
    }
    return 0;
}

}  // namespace vantile::cli
