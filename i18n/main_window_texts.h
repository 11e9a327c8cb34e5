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

// The converter window's texts that the language switch sets, control by control, in the order
// they are applied ("&" marks the access key).
std::span<const TextRow> main_window_texts();

// The clear button, set after the unit lists are refilled.
inline constexpr TextRow kClxText{"clx", {"Can", "Clx", "Clx"}};

// The placeholder of the input display and the too-large text of the result display.
inline constexpr TextRow kTestoInvito{"testo_invito",
                                      {"immetti numero", "introduce number", "Zahl eingeben"}};
inline constexpr TextRow kTestoEccesso{
    "testo_eccesso", {"valore troppo elevato", "value too large", "Wert zu groß"}};

// The warnings when a choice could not be written to the settings; the system's reason follows.
inline constexpr TextRow kLanguageNotSaved{
    "lingua_non_salvata",
    {"Impossibile salvare la lingua: ", "The language could not be saved: ",
     "Die Sprache konnte nicht gespeichert werden: "}};
inline constexpr TextRow kSoundNotSaved{
    "suono_non_salvato",
    {"Impossibile salvare l'impostazione del suono: ", "The sound setting could not be saved: ",
     "Die Toneinstellung konnte nicht gespeichert werden: "}};
// The warning at start when the settings could not be read: the program starts with its defaults.
inline constexpr TextRow kSettingsNotRead{
    "impostazioni_non_lette",
    {"Impossibile leggere le impostazioni, si usano quelle predefinite: ",
     "The settings could not be read; the defaults are used: ",
     "Die Einstellungen konnten nicht gelesen werden; es gelten die Voreinstellungen: "}};

// Where the category buttons 3 to 7 go per language (twips); width 0 keeps the current width.
struct CategoryButtonLayout {
    int option3_width;
    int option4_to_7_left;
    int option4_to_7_width;
};
// Italian sets no width of its own for button 3; it gets back the designed 1650, so that
// switching back from English or German restores the Italian window exactly.
inline constexpr PerLanguage<CategoryButtonLayout> kCategoryButtonLayouts{
    {1650, 1800, 1575},
    {1560, 1800, 1575},
    {1500, 1600, 1700},
};

}  // namespace vantile::i18n
