#pragma once

#include <span>
#include <string_view>

#include "i18n/language.h"

namespace vantile::i18n {

// A text of a window in each interface language.
struct TextRow {
    std::string_view control;
    LanguageTexts text;

    std::string_view in(Language language) const { return text[language]; }
};

// The row of `control`: its text in each language's file is under the control's name.
consteval TextRow text_row(std::string_view control) {
    return {control, texts(control)};
}

// The converter window's texts that the language switch sets, control by control, in the order
// they are applied ("&" marks the access key).
std::span<const TextRow> main_window_texts();

// The clear button, set after the unit lists are refilled.
inline constexpr TextRow kClxText = text_row("clx");

// The placeholder of the input display and the too-large text of the result display.
inline constexpr TextRow kTestoInvito = text_row("testo_invito");
inline constexpr TextRow kTestoEccesso = text_row("testo_eccesso");

// The warnings when a choice could not be written to the settings; the system's reason follows.
inline constexpr TextRow kLanguageNotSaved = text_row("lingua_non_salvata");
inline constexpr TextRow kSoundNotSaved = text_row("suono_non_salvato");
// The warning at start when the settings could not be read: the program starts with its defaults.
inline constexpr TextRow kSettingsNotRead = text_row("impostazioni_non_lette");

// Where the category buttons 3 to 7 go in each language.
inline constexpr PerLanguage<CategoryButtonLayout> kCategoryButtonLayouts =
    per_language(&LanguageRow::category_buttons);

}  // namespace vantile::i18n
