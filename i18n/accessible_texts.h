#pragma once

#include <span>
#include <string_view>

#include "i18n/language.h"

namespace vantile::i18n {

// What assistive technology reads for a control whose caption alone says too little, in
// each interface language. An empty name leaves the caption as the name. With `with_text`
// the text the control shows follows the name ("Risultato: 100,00").
struct AccessibleText {
    std::string_view control;
    LanguageTexts name;
    LanguageTexts description;
    bool with_text = false;
};

// The converter window.
inline constexpr AccessibleText kForm28AccessibleTexts[] = {
    {"Tipo", texts("Form28.Tipo.name"), texts("Form28.Tipo.description")},
    {"Mis1", texts("Form28.Mis1.name"), texts("Form28.Mis1.description")},
    {"Mis2", texts("Form28.Mis2.name"), texts("Form28.Mis2.description")},
    {"Label3", texts("Form28.Label3.name"), {}, true},
    {"Label4", texts("Form28.Label4.name"), {}, true},
    {"num_da", texts("Form28.num_da.name"), texts("Form28.num_da.description"), true},
    {"Num_a", texts("Form28.Num_a.name"), texts("Form28.Num_a.description"), true},
    {"CancUno", texts("Form28.CancUno.name"), texts("Form28.CancUno.description")},
    {"incolla", {}, texts("Form28.incolla.description")},
    {"dec", texts("Form28.dec.name"), texts("Form28.dec.description")},
    {"Command1(10)", texts("Form28.Command1(10).name"), texts("Form28.Command1(10).description")},
    {"Command1(11)", {}, texts("Form28.hex_digit_key.description")},
    {"Command1(12)", {}, texts("Form28.hex_digit_key.description")},
    {"Command1(13)", {}, texts("Form28.hex_digit_key.description")},
    {"Command1(14)", {}, texts("Form28.hex_digit_key.description")},
    {"Command1(15)", {}, texts("Form28.hex_digit_key.description")},
    {"Command1(16)", {}, texts("Form28.hex_digit_key.description")},
    // The caption ("cas", "chs") stays the name; the description says what it does.
    {"chs", {}, texts("Form28.chs.description")},
    {"x_y", texts("Form28.x_y.name"), texts("Form28.x_y.description")},
    {"clx", texts("Form28.clx.name"), texts("Form28.clx.description")},
    {"calcola", {}, texts("Form28.calcola.description")},
    {"copia", {}, texts("Form28.copia.description")},
    {"esci", {}, texts("Form28.esci.description")},
};

// The keyboard-help window.
inline constexpr AccessibleText kForm32AccessibleTexts[] = {
    {"Command1", {}, texts("Form32.Command1.description")},
    {"Command2", texts("Form32.Command2.name"), texts("Form32.Command2.description")},
    {"Text1", texts("Form32.key_list.name"), texts("Form32.key_list.description")},
    {"Text2", texts("Form32.key_list.name"), texts("Form32.key_list.description")},
};

// The about window.
inline constexpr AccessibleText kForm15AccessibleTexts[] = {
    {"ok", texts("Form15.ok.name"), texts("Form15.ok.description")},
};

// The notes window: its menu keeps the design's Italian texts in every language, the text area
// shows no caption at all.
inline constexpr AccessibleText kForm3AccessibleTexts[] = {
    {"Note", texts("Form3.Note.name"), texts("Form3.Note.description")},
};

// The open and the save dialog: the lists and the file-name box show no caption of their own.
inline constexpr AccessibleText kFileDialogAccessibleTexts[] = {
    {"Drive1", texts("file_dialog.Drive1.name"), {}},
    {"Dir1", texts("file_dialog.Dir1.name"), texts("file_dialog.Dir1.description")},
    {"File1", texts("file_dialog.File1.name"), texts("file_dialog.File1.description")},
    {"Text1", texts("file_dialog.Text1.name"), {}},
};

// The entry of `control` in a window's table, or none.
constexpr const AccessibleText* find_accessible_text(std::span<const AccessibleText> table,
                                                     std::string_view control) {
    for (const AccessibleText& text : table) {
        if (text.control == control) return &text;
    }
    return nullptr;
}

}  // namespace vantile::i18n
