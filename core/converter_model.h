#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/about_model.h"
#include "core/control_id.h"
#include "core/entry_buffer.h"
#include "core/form_design.h"
#include "core/keyboard_help_model.h"
#include "core/unit_list.h"
#include "platform/ports.h"
#include "quantities/catalogue.h"
#include "runtime/pattern_format.h"
#include "shared/program_state.h"

namespace vantile::core {

// What a control of the converter window shows.
struct Control {
    const ControlDesign* design;
    std::string text;
    shared::Rect rect;
    bool visible = true;
    bool enabled = true;
    bool checked = false;  // option buttons and menu entries
};

// The converter window as a model: it owns everything the window shows and runs every handler.
// Each window event is one method named after its handler; the view forwards the event and then
// re-reads the model. Side effects leave through the ports. Its methods live in the files
// core/converter_model*.cpp, one concern a file: the compute cycle (converter_model.cpp), value
// entry, the displays, keys and the clipboard, language and sound, number systems, window
// commands and the notes entry.
class ConverterModel {
  public:
    // The keypad keys Command1(0) to Command1(16) by index: the digits 0 to 9 at their own
    // index, the comma, then the hexadecimal digits A to F.
    static constexpr int kCommaKey = 10;
    static constexpr int kFirstLetterKey = kCommaKey + 1;
    static constexpr int kKeypadKeys = kFirstLetterKey + 6;

    ConverterModel(shared::ProgramState& program, platform::Clipboard& clipboard,
                   platform::Sound& sound, platform::Launcher& launcher,
                   runtime::Separators separators);

    // Where language and sound choices are remembered; none keeps them for this run only.
    void set_settings_store(platform::SettingsStore* store) { settings_ = store; }
    // The stored settings could not be read at start (the system's reason): the program goes on
    // with its defaults, and the window says so once.
    void report_unread_settings(std::string_view reason);

    // A message the view shows once in a message box (a setting that could not be saved).
    std::optional<std::string> take_message() { return std::exchange(message_, std::nullopt); }

    // Window set-up.
    void load();
    void activate();

    // Compute cycle and exit.
    void click_calcola();
    void click_esci();
    bool closed() const { return closed_; }
    // The window did not close after all (the notes asked and the user went back).
    void keep_open() { closed_ = false; }

    // Categories and units.
    void click_option3(int index);
    void click_tipo();
    void dropdown_mis1();
    void dropdown_mis2();
    void click_mis1(int row);
    void click_mis2(int row);

    // Value entry and display formatting.
    void click_command1(int index);
    void click_chs();
    void click_cancuno();
    void click_clx();
    void click_x_y();
    void click_dec();

    // Keyboard and clipboard.
    void keypress_calcola(int character_code);
    void keydown_calcola(int virtual_key);
    // A key pressed while a unit list has the focus; true when the key is consumed (the list's
    // own handling of it must not run).
    bool keydown_mis1(int virtual_key);
    bool keydown_mis2(int virtual_key);
    void keypress_mis1(int character_code);
    void keypress_mis2(int character_code);
    void click_copia();
    void click_incolla();

    // Languages and sounds.
    void click_lingua(std::string_view code);
    void click_suono(std::int16_t mode);  // a SoundMode
    void ling();

    // Help of the current language (also F1).
    void apri_guida();

    // The `note` menu entry (converter_model_notes.cpp): the key click, then note_visibili is
    // toggled; the notes window follows the flag.
    void click_note();

    // Window and tool commands (converter_model_window_commands.cpp).
    static constexpr int kFullWindowHeight = 5835;  // the inner height plus caption and menu bar
    static constexpr int kCompactWindowHeight = 630;
    // Where the main window is moved between the topmost band and the normal one; none: nowhere.
    // The always-on-top entry can be chosen only where the placement can keep a window on top.
    void set_window_placement(platform::WindowPlacement* placement);
    void click_piano();
    void click_ingombro();
    void click_calcolatrice();
    void start_calculator();
    void click_tastiera();
    void click_vant();
    int window_height() const { return window_height_; }
    // The height of the controls' area below the caption and the menu bar, in twips: the whole
    // design height, or none at all in the compact window.
    int controls_height() const;
    bool compatto() const { return compatto_ != 0; }
    // The keyboard-help and about windows; each says whether it is loaded.
    KeyboardHelpModel& form32() { return form32_; }
    const KeyboardHelpModel& form32() const { return form32_; }
    AboutModel& form15() { return form15_; }

    // State, read by the view, the command-line tool and the tests.
    const Control& control(ControlId id) const { return controls_[index_of(id)]; }
    const UnitList& mis1() const { return mis1_; }
    const UnitList& mis2() const { return mis2_; }
    int category_number() const;
    bool in_category(quantities::CategoryId id) const {
        return category_number() == quantities::number_of(id);
    }
    // The control that has the keyboard focus; none before the window is first activated.
    std::optional<ControlId> focus() const { return focus_; }
    const shared::ProgramState& program() const { return program_; }

    double valore_da() const { return valore_da_; }
    double valore_a() const { return valore_a_; }
    std::string cifre() const { return cifre_.text(); }
    int num_decimali() const { return num_decimali_; }
    bool attesa_dec() const { return attesa_dec_ != 0; }
    const std::string& testo_invito() const { return testo_invito_; }
    const std::string& testo_eccesso() const { return testo_eccesso_; }
    const std::string& num_da() const { return control(ControlId::num_da).text; }
    const std::string& num_a() const { return control(ControlId::Num_a).text; }

    // Sets the input value directly, as if it had been keyed.
    void set_valore_da(double value) { valore_da_ = value; }

  private:
    enum class Entry { decimal, hexadecimal, binary };

    Control& control_to_change(ControlId id) { return controls_[index_of(id)]; }
    void give_focus_to_calcola() { focus_ = ControlId::calcola; }
    // The key click of the sound mode (nothing when sound is off).
    void suono_tasto();
    // A key of the window was used: the focus goes to calcola, then the key click sounds.
    void key_click();
    void confirm_sound();  // "yes.wav" or the beep, by sound mode
    Entry entry_mode() const;
    void fill_unit_list(UnitList& list);
    void set_text(ControlId id, std::string text) {
        control_to_change(id).text = std::move(text);
        if (id == ControlId::num_da) ++display_writes_;
    }
    void set_visible(ControlId id, bool visible) { control_to_change(id).visible = visible; }
    void move_top(ControlId id, int top) { control_to_change(id).rect.top = top; }
    void set_width(ControlId id, int width) { control_to_change(id).rect.width = width; }
    void select_source(int row);
    void select_target(int row);
    void clear_input_and_result();

    // Display formatting.
    // The input display after a compute or a change of decimals; empties the entry buffer.
    void formatta_mis();
    // The input display while a value is keyed, with its decimals exactly as typed.
    void formatta1_mis();
    void show_keys(std::string prefix, std::size_t from);
    // The result display, with the chosen decimals or in scientific notation.
    void formatta2_mis();
    std::string display_text(double value) const;
    bool take_decimals_key(int index);

    // Number systems.
    void numeri();
    void swap_number_systems();
    void swap_units();
    bool keydown_unit_list(int virtual_key);

    shared::ProgramState& program_;
    platform::Clipboard& clipboard_;
    platform::Sound& sound_;
    platform::Launcher& launcher_;
    platform::SettingsStore* settings_ = nullptr;
    platform::WindowPlacement* placement_ = nullptr;
    std::optional<std::string> message_;
    runtime::Separators separators_;

    std::array<Control, kControlCount> controls_;
    UnitList mis1_;
    UnitList mis2_;
    std::optional<ControlId> focus_;
    bool closed_ = false;

    double valore_da_ = 0;
    double valore_a_ = 0;
    EntryBuffer cifre_;
    // What show_keys last wrote into the input display: the prefix, from which key on and how
    // many keys followed it, and the change counts of the buffer and of the display then.
    struct ShownKeys {
        std::string prefix;
        std::size_t from;
        std::size_t count;
        std::uint64_t buffer_rewrites;
        std::uint64_t display_writes;
    };
    std::optional<ShownKeys> shown_keys_;
    std::uint64_t display_writes_ = 0;
    std::int16_t attesa_dec_ = 0;
    std::string testo_invito_;
    std::string testo_eccesso_;
    std::int16_t compatto_ = 0;
    int window_height_ = kFullWindowHeight;
    KeyboardHelpModel form32_{program_, sound_};
    AboutModel form15_{program_, sound_};
    int num_decimali_ = 2;
};

}  // namespace vantile::core
