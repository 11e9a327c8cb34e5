#include "core/converter_model.h"

#include <stdexcept>
#include <string>

#include "core/control_names.h"
#include "numbers/number_systems.h"
#include "quantities/quantity.h"

namespace vantile::core {

namespace {

constexpr std::string_view kYesSound = "yes.wav";
constexpr std::string_view kKeySound = "tasto.wav";

}  // namespace

ConverterModel::ConverterModel(ProgramState& program, platform::Clipboard& clipboard,
                               platform::Sound& sound, platform::Launcher& launcher,
                               runtime::Separators separators)
    : program_(program),
      clipboard_(clipboard),
      sound_(sound),
      launcher_(launcher),
      separators_(std::move(separators)) {
    for (const ControlDesign& design : form28_design()) {
        controls_.emplace(std::string(design.name), Control{&design, std::string(design.caption),
                                                            design.rect, design.visible});
    }
    control("Option3(0)").checked = true;
    control("vant").enabled = false;
}

const Control& ConverterModel::control(std::string_view name) const {
    const auto it = controls_.find(name);
    if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name));
    return it->second;
}

Control& ConverterModel::control(std::string_view name) {
    return const_cast<Control&>(std::as_const(*this).control(name));
}

void ConverterModel::load() {
    control("vant").enabled = true;
    num_decimali_ = 2;
    for (int i = 0; i < quantities::kCategoryCount; ++i) control(option3(i)).checked = i == 0;
    mis1_ = UnitList{};
    mis2_ = UnitList{};
    control("suo1").checked = program_.suono_modo == 1;
    control("suo").checked = program_.suono_modo == 2;
    control("suo2").checked = program_.suono_modo != 1 && program_.suono_modo != 2;
    ling();
}

void ConverterModel::activate() {
    give_focus_to_calcola();
}

int ConverterModel::category_number() const {
    for (int i = 0; i < quantities::kCategoryCount; ++i) {
        if (control(option3(i)).checked) return i + 1;
    }
    return 1;
}

void ConverterModel::suono_tasto() {
    if (program_.suono_modo == 1) sound_.play(kKeySound, platform::PlayMode::asynchronous);
    if (program_.suono_modo == 2) sound_.beep();
}

void ConverterModel::confirm_sound() {
    if (program_.suono_modo == 1) sound_.play(kYesSound, platform::PlayMode::asynchronous);
    if (program_.suono_modo == 2) sound_.beep();
}

void ConverterModel::click_calcola() {
    if (program_.suono_modo != 0) suono_tasto();
    if (mis1_.text.empty() || mis2_.text.empty()) {
        valore_da_ = 0;
        valore_a_ = 0;
        set_text("Num_a", "");
        set_text("num_da", testo_invito_);
        give_focus_to_calcola();
        return;
    }
    const int number = category_number();
    valore_a_ = 0;
    set_text("Num_a", "");
    if (number == quantities::kNumberSystems) {
        numeri();
    } else {
        const auto result =
            quantities::convert(quantities::category(number), mis1_.text, mis2_.text, valore_da_);
        if (result) valore_a_ = *result;
        formatta2_mis();
        formatta_mis();
    }
    give_focus_to_calcola();
}

void ConverterModel::click_esci() {
    confirm_sound();
    closed_ = true;
}

void ConverterModel::click_option3(int index) {
    if (index < 0 || index >= quantities::kCategoryCount) return;
    for (int i = 0; i < quantities::kCategoryCount; ++i) control(option3(i)).checked = i == index;
    give_focus_to_calcola();
    confirm_sound();
    mis1_.clear_choice();
    mis2_.clear_choice();
    for (int i = 11; i <= 16; ++i) set_visible(command1(i), false);
    set_visible("chs", index == 7);
    for (int i = 0; i <= 10; ++i) set_visible(command1(i), true);
    set_width("num_da", 1935);
    set_width("Num_a", 1935);
    move_top("Num_a", 4440);
    move_top("incolla", 2280);
    move_top("dec", 2280);
    move_top("copia", 4440);
    move_top("calcola", 4440);
    move_top("Label2", 4160);
    move_top("Label4", 4160);
}

void ConverterModel::click_tipo() {
    mis1_.clear_choice();
    mis2_.clear_choice();
}

void ConverterModel::fill_unit_list(UnitList& list) {
    const auto language = i18n::language_of(program_.lingua);
    if (!language) return;
    const auto& category = quantities::category(category_number());
    list.rows.assign(UnitList::kRows, std::string());
    for (std::size_t row = 0; row < category.unit_count(); ++row) {
        list.rows[row] = std::string(category.unit_in_row(*language, row).name(*language));
    }
}

void ConverterModel::dropdown_mis1() {
    fill_unit_list(mis1_);
}
void ConverterModel::dropdown_mis2() {
    fill_unit_list(mis2_);
}

ConverterModel::Entry ConverterModel::entry_mode() const {
    const auto system = numbers::number_system_of(mis1_.text);
    if (system == numbers::NumberSystem::hexadecimal) return Entry::hexadecimal;
    if (system == numbers::NumberSystem::binary) return Entry::binary;
    return Entry::decimal;
}

void ConverterModel::click_mis1(int row) {
    select_source(row);
    give_focus_to_calcola();
}

void ConverterModel::click_mis2(int row) {
    select_target(row);
}

void ConverterModel::select_source(int row) {
    mis1_.select(row);
    if (program_.suono_modo != 0) suono_tasto();
    set_text("Label3", mis1_.text);
    set_text("Num_a", "");
    const auto system = numbers::number_system_of(mis1_.text);
    const bool binary = system == numbers::NumberSystem::binary;
    for (int i = 2; i <= 10; ++i) set_visible(command1(i), !binary);
    move_top("incolla", binary ? 2000 : 2280);
    move_top("dec", binary ? 2000 : 2280);
    set_width("num_da", binary ? 3600 : 1935);
    const bool hexadecimal = system == numbers::NumberSystem::hexadecimal;
    for (int i = 11; i <= 16; ++i) set_visible(command1(i), hexadecimal);
}

void ConverterModel::select_target(int row) {
    mis2_.select(row);
    if (program_.suono_modo != 0) suono_tasto();
    set_text("Label4", mis2_.text);
    set_text("Num_a", "");
    const bool binary = numbers::number_system_of(mis2_.text) == numbers::NumberSystem::binary;
    move_top("calcola", binary ? 4180 : 4440);
    move_top("copia", binary ? 4180 : 4440);
    move_top("Num_a", binary ? 4480 : 4440);
    set_width("Num_a", binary ? 3600 : 1935);
    move_top("Label2", binary ? 4240 : 4160);
    move_top("Label4", binary ? 4240 : 4160);
}

}  // namespace vantile::core
