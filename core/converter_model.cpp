/*
 * Runs the converter window's set-up, compute cycle and choice of category and unit by rewriting
 * the controls_ array, which the view re-reads after each event. The constructor copies the window
 * design into controls_. load resets the category, both unit lists, the decimals and the sound
 * entries. click_option3 restores the default keypad and display layout. Choosing a unit in either
 * list re-lays the keypad and displays by that unit's number system. click_calcola turns
 * valore_da_ into valore_a_ through the category of the checked button, or through numeri for
 * number systems.
 */
#include "core/converter_model.h"

#include <string>

#include "numbers/number_systems.h"
#include "quantities/number_system_units.h"
#include "quantities/quantity.h"
#include "shared/key_sound.h"

namespace vantile::core {

namespace {

// Played only in the own-sounds mode, by confirm_sound.
constexpr std::string_view kYesSound = "yes.wav";

// One category button per category and one keypad key per key index.
static_assert(index_of(ControlId::Option3_11) - index_of(ControlId::Option3_0) + 1 ==
              quantities::kCategoryCount);
// 17 keys: the digits 0 to 9, the comma at 10, and the letters A to F at 11 to 16.
static_assert(index_of(ControlId::Command1_16) - index_of(ControlId::Command1_0) + 1 ==
              ConverterModel::kKeypadKeys);

}  // namespace

ConverterModel::ConverterModel(shared::ProgramState& program, platform::Clipboard& clipboard,
                               platform::Sound& sound, platform::Launcher& launcher,
                               runtime::Separators separators)
    : program_(program),
      clipboard_(clipboard),
      sound_(sound),
      launcher_(launcher),
      separators_(std::move(separators)) {
    // Each design entry fills the slot of its own id, taking its caption, rectangle and visibility
    // from the design.
    for (const ControlDesign& design : form28_design()) {
        controls_[index_of(design.id)] =
            Control{&design, std::string(design.caption), design.rect, design.visible};
    }
    // Before load, the first category is checked and vant is disabled; load enables vant again.
    control_to_change(ControlId::Option3_0).checked = true;
    control_to_change(ControlId::vant).enabled = false;
}

void ConverterModel::load() {
    control_to_change(ControlId::vant).enabled = true;
    num_decimali_ = 2;
    for (int i = 0; i < quantities::kCategoryCount; ++i)
        control_to_change(option3(i)).checked = i == 0;
    mis1_ = UnitList{};
    mis2_ = UnitList{};
    // Exactly one of the three sound entries ends up checked: any mode other than own sounds or
    // the system beep checks suo2.
    control_to_change(ControlId::suo1).checked = program_.suono_modo == shared::kOwnSounds;
    control_to_change(ControlId::suo).checked = program_.suono_modo == shared::kSystemBeep;
    control_to_change(ControlId::suo2).checked =
        program_.suono_modo != shared::kOwnSounds && program_.suono_modo != shared::kSystemBeep;
    ling();
}

void ConverterModel::activate() {
    give_focus_to_calcola();
}

int ConverterModel::category_number() const {
    // The result is 1-based: with Option3(3) checked it returns 4. If no button is checked it
    // falls back to 1.
    for (int i = 0; i < quantities::kCategoryCount; ++i) {
        if (control(option3(i)).checked) return i + 1;
    }
    return 1;
}

void ConverterModel::suono_tasto() {
    shared::suono_tasto(program_, sound_);
}

// The focus moves before the click sounds.
void ConverterModel::key_click() {
    give_focus_to_calcola();
    suono_tasto();
}

void ConverterModel::confirm_sound() {
    if (program_.suono_modo == shared::kOwnSounds)
        sound_.play(kYesSound, platform::PlayMode::asynchronous);
    // Any other sound mode gives no confirmation sound.
    if (program_.suono_modo == shared::kSystemBeep) sound_.beep();
}

void ConverterModel::click_calcola() {
    suono_tasto();
    // If either unit is missing, both values are zeroed, the result is emptied and the input
    // display shows the prompt text.
    if (mis1_.text.empty() || mis2_.text.empty()) {
        valore_da_ = 0;
        valore_a_ = 0;
        set_text(ControlId::Num_a, "");
        set_text(ControlId::num_da, testo_invito_);
        give_focus_to_calcola();
        return;
    }
    const quantities::Category& category = quantities::category(category_number());
    // Reset first, so a conversion that returns no value leaves the result at 0.
    valore_a_ = 0;
    set_text(ControlId::Num_a, "");
    // Number systems convert through numeri, never through quantities::convert.
    if (category.is(quantities::CategoryId::number_systems)) {
        numeri();
    } else {
        const auto result = quantities::convert(category, mis1_.text, mis2_.text, valore_da_);
        if (result) valore_a_ = *result;
        formatta2_mis();
        formatta_mis();
    }
    give_focus_to_calcola();
}

void ConverterModel::click_esci() {
    confirm_sound();
    // Only a flag is set; keep_open can clear it again.
    closed_ = true;
}

void ConverterModel::click_option3(int index) {
    // An out-of-range index is ignored completely, with no sound and no change of focus.
    if (index < 0 || index >= quantities::kCategoryCount) return;
    for (int i = 0; i < quantities::kCategoryCount; ++i)
        control_to_change(option3(i)).checked = i == index;
    give_focus_to_calcola();
    confirm_sound();
    mis1_.clear_choice();
    mis2_.clear_choice();
    // Undoes what unit selection may have changed. The letter keys are hidden first, then keys 0
    // to 10 are shown, so a binary layout's hidden digits come back. chs is shown only for the
    // temperature category.
    for (int i = kFirstLetterKey; i < kKeypadKeys; ++i) set_visible(command1(i), false);
    set_visible(ControlId::chs, index == quantities::index_of(quantities::CategoryId::temperature));
    for (int i = 0; i <= kCommaKey; ++i) set_visible(command1(i), true);
    // The displays, buttons and labels go back to their non-binary widths and tops.
    set_width(ControlId::num_da, layout::kDisplayWidth);
    set_width(ControlId::Num_a, layout::kDisplayWidth);
    move_top(ControlId::Num_a, layout::kResultRowTop);
    move_top(ControlId::incolla, layout::kEntryButtonsTop);
    move_top(ControlId::dec, layout::kEntryButtonsTop);
    move_top(ControlId::copia, layout::kResultRowTop);
    move_top(ControlId::calcola, layout::kResultRowTop);
    move_top(ControlId::Label2, layout::kTargetLabelsTop);
    move_top(ControlId::Label4, layout::kTargetLabelsTop);
}

void ConverterModel::click_tipo() {
    // Only the choices are cleared; the keypad and the layout are left as they are.
    mis1_.clear_choice();
    mis2_.clear_choice();
}

void ConverterModel::fill_unit_list(UnitList& list) {
    const auto language = i18n::language_of(program_.lingua);
    // If the language code cannot be resolved, the list keeps its previous rows.
    if (!language) return;
    const auto& category = quantities::category(category_number());
    // The rows are reset to kRows empty strings, so rows past the category's unit count stay
    // empty.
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
    // Follows the source unit only; every unit that is neither hexadecimal nor binary is keyed as
    // decimal.
    const auto system = quantities::number_system_of(mis1_.text);
    if (system == numbers::NumberSystem::hexadecimal) return Entry::hexadecimal;
    if (system == numbers::NumberSystem::binary) return Entry::binary;
    return Entry::decimal;
}

void ConverterModel::click_mis1(int row) {
    select_source(row);
    // Only the source list hands the focus to calcola; click_mis2 leaves it where it is.
    give_focus_to_calcola();
}

void ConverterModel::click_mis2(int row) {
    select_target(row);
}

void ConverterModel::select_source(int row) {
    mis1_.select(row);
    suono_tasto();
    set_text(ControlId::Label3, mis1_.text);
    set_text(ControlId::Num_a, "");
    const auto system = quantities::number_system_of(mis1_.text);
    const bool binary = system == numbers::NumberSystem::binary;
    // A binary source hides keys 2 to 10 (the digits 2 to 9 and the comma), leaving only 0 and 1.
    for (int i = 2; i <= kCommaKey; ++i) set_visible(command1(i), !binary);
    move_top(ControlId::incolla,
             binary ? layout::kBinaryEntryButtonsTop : layout::kEntryButtonsTop);
    move_top(ControlId::dec, binary ? layout::kBinaryEntryButtonsTop : layout::kEntryButtonsTop);
    set_width(ControlId::num_da, binary ? layout::kBinaryDisplayWidth : layout::kDisplayWidth);
    const bool hexadecimal = system == numbers::NumberSystem::hexadecimal;
    // The letter keys are shown only for a hexadecimal source, so picking any other source hides
    // them again.
    for (int i = kFirstLetterKey; i < kKeypadKeys; ++i) set_visible(command1(i), hexadecimal);
}

void ConverterModel::select_target(int row) {
    mis2_.select(row);
    suono_tasto();
    set_text(ControlId::Label4, mis2_.text);
    set_text(ControlId::Num_a, "");
    // Only a binary target changes the result row's layout; hexadecimal and decimal targets both
    // use the default tops and width.
    const bool binary = quantities::number_system_of(mis2_.text) == numbers::NumberSystem::binary;
    move_top(ControlId::calcola, binary ? layout::kBinaryResultButtonsTop : layout::kResultRowTop);
    move_top(ControlId::copia, binary ? layout::kBinaryResultButtonsTop : layout::kResultRowTop);
    move_top(ControlId::Num_a, binary ? layout::kBinaryResultTop : layout::kResultRowTop);
    set_width(ControlId::Num_a, binary ? layout::kBinaryDisplayWidth : layout::kDisplayWidth);
    move_top(ControlId::Label2, binary ? layout::kBinaryTargetLabelsTop : layout::kTargetLabelsTop);
    move_top(ControlId::Label4, binary ? layout::kBinaryTargetLabelsTop : layout::kTargetLabelsTop);
}

}  // namespace vantile::core
