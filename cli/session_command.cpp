#include "cli/session_command.h"

#include <charconv>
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
#include "core/memory_converter.h"
#include "core/window_events.h"
#include "i18n/language.h"
#include "platform/settings_file.h"

namespace vantile::cli {
namespace {

// The buttons of the keyboard-help window, which the session presses by these names while the
// window is open.
struct KeyboardHelpButton {
    std::string_view name;
    void (core::KeyboardHelpModel::*click)();
};
constexpr KeyboardHelpButton kKeyboardHelpButtons[] = {
    {"form32_command1", &core::KeyboardHelpModel::click_command1},
    {"form32_command2", &core::KeyboardHelpModel::click_command2},
};

const KeyboardHelpButton* find_keyboard_help_button(std::string_view name) {
    for (const KeyboardHelpButton& button : kKeyboardHelpButtons) {
        if (button.name == name) return &button;
    }
    return nullptr;
}

struct Session {
    std::unique_ptr<platform::SettingsFile> settings;
    std::optional<core::MemoryConverter> window;
};

// A whole number between `lowest` and `highest`.
int whole_number(std::string_view text, int lowest, int highest) {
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
int list_row(const core::UnitList& list, std::string_view text) {
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) {
        return whole_number(text, 0, static_cast<int>(list.rows.size()) - 1);
    }
    for (std::size_t row = 0; row < list.rows.size(); ++row) {
        if (list.rows[row] == text) return static_cast<int>(row);
    }
    throw UsageError("no row " + printable_quote(text));
}

// An event's argument as the session writes it: nothing, a number in the event's range, a language
// code or a unit list's row by number or text. A row is chosen as a user chooses it, by dropping
// the list down first.
int event_argument(core::ConverterModel& model, const core::WindowEvent& event,
                   std::optional<std::string_view> argument) {
    using core::EventArgument;
    const std::string_view text = argument.value_or("");
    switch (event.argument) {
        case EventArgument::language:
            if (const auto language = core::language_argument(text)) return *language;
            throw UsageError("takes " + i18n::language_codes(", ", " or "));
        case EventArgument::source_row:
            core::window_event("dropdown_mis1").run(model, 0);
            return list_row(model.mis1(), text);
        case EventArgument::target_row:
            core::window_event("dropdown_mis2").run(model, 0);
            return list_row(model.mis2(), text);
        case EventArgument::none:
            return 0;  // whatever follows the name is ignored
        default: {
            const auto range = core::argument_range(event.argument, model);
            return whole_number(text, range.lowest, range.highest);
        }
    }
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

// Runs one line; throws UsageError with the reason when it is nothing the window can take now.
void run_line(core::MemoryConverter& window, const EventLine& line) {
    // The clipboard belongs to the desktop, not to the window: it can change at any time.
    if (line.name == "clipboard") {
        window.clipboard.set(line.argument ? std::optional<std::string>(*line.argument)
                                           : std::nullopt);
        return;
    }
    if (const KeyboardHelpButton* button = find_keyboard_help_button(line.name)) {
        core::KeyboardHelpModel& keyboard_help = window.model.form32();
        if (!keyboard_help.loaded()) throw UsageError("the keyboard-help window is not open");
        (keyboard_help.*button->click)();
        return;
    }
    // "type" keys a whole text, one typed character after the other.
    const bool typed_text = line.name == "type";
    const core::WindowEvent* event =
        typed_text ? &core::window_event("keypress") : core::find_window_event(line.name);
    if (event == nullptr) throw UsageError("unknown event");
    if (window.model.closed()) throw UsageError("the window is closed");
    if (typed_text) {
        for (const char c : line.argument.value_or("")) {
            event->run(window.model, static_cast<unsigned char>(c));
        }
        return;
    }
    event->run(window.model, event_argument(window.model, *event, line.argument));
}

// How the usage text writes an event's argument.
std::string argument_help(core::EventArgument argument) {
    using core::EventArgument;
    switch (argument) {
        case EventArgument::none:
            return "";
        case EventArgument::category:
        case EventArgument::keypad_key:
        case EventArgument::sound_mode: {
            // These ranges do not depend on the window's state.
            const auto range = core::argument_range(argument, core::MemoryConverter().model);
            std::string text = " ";
            text += std::to_string(range.lowest);
            text += '-';
            text += std::to_string(range.highest);
            return text;
        }
        case EventArgument::source_row:
        case EventArgument::target_row:
            return " ROW|NAME";
        case EventArgument::character_code:
            return " CODE";
        case EventArgument::virtual_key:
            return " VK";
        case EventArgument::language: {
            std::string text = " ";
            text += i18n::language_codes("|");
            return text;
        }
    }
    return "";
}

}  // namespace

std::string session_lines_help() {
    std::string help;
    for (const core::WindowEvent& event : core::kWindowEvents) {
        help += std::string(event.name) + argument_help(event.argument) + ", ";
    }
    for (const KeyboardHelpButton& button : kKeyboardHelpButtons) {
        help += std::string(button.name) + ", ";
    }
    return help + "type TEXT, clipboard [TEXT], show (key codes CODE and VK 0-255)";
}

int run_session(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out) {
    // The session speaks English, as the window events and the reasons of its lines do.
    constexpr auto kLanguage = i18n::Language::english;
    const Options options(arguments, {{"--locale", true}, {"--settings-dir", true}}, kLanguage);
    const auto locale = options.value("--locale");
    const auto settings_dir = options.value("--settings-dir");
    if (!options.positional().empty()) throw UsageError("session reads its events from stdin");

    Session session;
    shared::ProgramState program{std::string(i18n::kDefaultLanguageCode)};
    if (settings_dir) {
        session.settings = std::make_unique<platform::SettingsFile>(std::string(*settings_dir));
        program = shared::stored_program_state(*session.settings);
    }
    session.window.emplace(
        locale ? separators_of_locale(*locale, SeparatorSource::built_in_table, kLanguage)
               : environment_separators(),
        std::move(program), session.settings.get());
    core::window_event("activate").run(session.window->model, 0);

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
            out << session_state_json(session.window->model, session.window->clipboard.text(),
                                      session.window->sound.played)
                << '\n'
                << std::flush;
            require_written(out);
            session.window->sound.played.clear();
            continue;
        }
        try {
            run_line(*session.window, event);
        } catch (const UsageError& error) {
            throw UsageError(where() + " " + printable_quote(line) + ": " + error.what());
        }
        if (auto message = session.window->model.take_message()) {
            throw std::runtime_error(where() + ": " + *message);
        }
    }
    return 0;
}

}  // namespace vantile::cli
