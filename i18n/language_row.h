#pragma once

#include <span>
#include <string_view>

namespace vantile::i18n {

// The interface languages, in the order of the language table (language.h) and of every text's
// columns.
enum class Language { italian = 0, english = 1, german = 2 };

// A text of the program in one language, under its key: a window's text under its control's
// name ("Guida"), an accessible name or description under its window, control and which of the
// two ("Form28.Tipo.name"), a unit's name under its category and unit ("length.inch").
struct Translation {
    std::string_view key;
    std::string_view text;
};

// Where the category buttons 3 to 7 go in a language (twips); width 0 keeps the current width.
struct CategoryButtonLayout {
    int option3_width;
    int option4_to_7_left;
    int option4_to_7_width;
};

// One interface language: its code, as the settings, the window's language menu and vantile-cli
// write it; the help document that F1 opens in it; the key list, Italian or English, that the
// keyboard-help window shows in it; every text and unit name in it; the category buttons' places.
struct LanguageRow {
    Language language;
    std::string_view code;
    std::string_view help_document;
    Language key_list;
    std::span<const Translation> texts;
    CategoryButtonLayout category_buttons;
};

}  // namespace vantile::i18n
