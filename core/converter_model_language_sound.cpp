#include <exception>

#include "core/converter_model.h"
#include "i18n/main_window_texts.h"

// The language switch, the sound modes and the help.
namespace vantile::core {

namespace {

bool is_any_language_text(const i18n::TextRow& row, const std::string& text) {
    for (const auto candidate : row.text) {
        if (text == candidate) return true;
    }
    return false;
}

// The list row that shows the unit at table position `unit` in `language`.
int row_of_unit(const quantities::Category& category, i18n::Language language, std::size_t unit) {
    for (std::size_t row = 0; row < category.unit_count(); ++row) {
        if (&category.unit_in_row(language, row) == &category.units[unit]) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// A text in the interface language; in the built-in Italian while the language code is unknown.
std::string text_in(const i18n::TextRow& row, std::string_view code) {
    return std::string(row.in(i18n::language_of(code).value_or(i18n::Language::italian)));
}

}  // namespace

void ConverterModel::ling() {
    const auto language = i18n::language_of(program_.lingua);
    if (!language) return;
    for (const auto& row : i18n::main_window_texts())
        set_text(control_named(row.control), std::string(row.in(*language)));
    for (std::size_t i = 0; i < std::size(kLanguageEntries); ++i) {
        control_to_change(kLanguageEntries[i]).checked = i == i18n::index_of(*language);
    }

    const auto& layout = i18n::kCategoryButtonLayouts[*language];
    set_width(option3(3), layout.option3_width);
    for (int i = 4; i <= 7; ++i) {
        control_to_change(option3(i)).rect.left = layout.option4_to_7_left;
        set_width(option3(i), layout.option4_to_7_width);
    }

    // Each list keeps its unit, now named in the new language. That is the same row but where a
    // language orders the units differently (two area units in Italian).
    const auto& category = quantities::category(category_number());
    for (UnitList* list : {&mis1_, &mis2_}) {
        const auto unit = category.find(list->text);
        fill_unit_list(*list);
        list->select(unit ? row_of_unit(category, *language, *unit) : list->selected);
    }
    set_text(ControlId::Label3, mis1_.text);
    set_text(ControlId::Label4, mis2_.text);

    set_text(ControlId::clx, std::string(i18n::kClxText.in(*language)));
    testo_invito_ = i18n::kTestoInvito.in(*language);
    testo_eccesso_ = i18n::kTestoEccesso.in(*language);
    if (is_any_language_text(i18n::kTestoInvito, num_da()))
        set_text(ControlId::num_da, testo_invito_);
    // An input beyond the range of a double shows the too-large text in the input display too.
    if (is_any_language_text(i18n::kTestoEccesso, num_da()))
        set_text(ControlId::num_da, testo_eccesso_);
    if (is_any_language_text(i18n::kTestoEccesso, num_a()))
        set_text(ControlId::Num_a, testo_eccesso_);
}

void ConverterModel::click_lingua(std::string_view code) {
    program_.lingua = code;
    ling();
    give_focus_to_calcola();
    if (settings_ == nullptr) return;
    try {
        settings_->save_language(code);
    } catch (const std::exception& error) {
        message_ = text_in(i18n::kLanguageNotSaved, program_.lingua) + error.what();
    }
}

void ConverterModel::report_unread_settings(std::string_view reason) {
    message_ = text_in(i18n::kSettingsNotRead, program_.lingua);
    *message_ += reason;
}

void ConverterModel::click_suono(std::int16_t mode) {
    control_to_change(ControlId::suo1).checked = mode == shared::kOwnSounds;
    control_to_change(ControlId::suo).checked = mode == shared::kSystemBeep;
    control_to_change(ControlId::suo2).checked = mode == shared::kNoSound;
    program_.suono_modo = mode;
    if (settings_ != nullptr) {
        try {
            settings_->save_sound_mode(mode);
        } catch (const std::exception& error) {
            message_ = text_in(i18n::kSoundNotSaved, program_.lingua) + error.what();
        }
    }
    if (mode == shared::kOwnSounds || mode == shared::kSystemBeep) suono_tasto();
}

void ConverterModel::apri_guida() {
    sound_.play("yes.wav", platform::PlayMode::asynchronous);
    const auto language = i18n::language_of(program_.lingua);
    if (!language) return;
    launcher_.open_help(i18n::row_of(*language).help_document);
}

}  // namespace vantile::core
