#pragma once

#include <string_view>

#include "i18n/main_window_texts.h"

// The texts of the notes window's dialogs and messages.
namespace vantile::i18n {

// The open dialog; built-in texts: "Apre", "CARICA", "ANNULLA".
inline constexpr TextRow kForm7Caption = text_row("Form7");
inline constexpr TextRow kForm7Carica = text_row("carica");
inline constexpr std::string_view kForm7BuiltInCaption = "Apre";
inline constexpr std::string_view kForm7BuiltInCarica = "CARICA";

// The save dialog; built-in texts: "Salva", "SALVA", "ANNULLA".
inline constexpr TextRow kForm8Caption = text_row("Form8");
inline constexpr TextRow kForm8Salva = text_row("salva");
inline constexpr std::string_view kForm8BuiltInCaption = "Salva";
inline constexpr std::string_view kForm8BuiltInSalva = "SALVA";

// The cancel button of both dialogs.
inline constexpr TextRow kAnnulla = text_row("annulla");
inline constexpr std::string_view kBuiltInAnnulla = "ANNULLA";

// A drive that cannot be read.
inline constexpr TextRow kDriveMessage = text_row("drive");

// A folder of the directory list that cannot be opened; the folder follows on a line of its own.
inline constexpr TextRow kFolderMessage = text_row("folder");

// The file to be saved exists; the two lines are separated by CR LF.
inline constexpr TextRow kOverwriteQuestion = text_row("overwrite");
// The two buttons of a yes/no question ("&" marks the access key).
inline constexpr TextRow kYes = text_row("yes");
inline constexpr TextRow kNo = text_row("no");

// A save that wrote a file in place was cut off (the program killed, the power gone) and left a
// backup of the file's old text; asked at the next load or save of the file and at the next
// start. The file's path follows the first line and the question follows the path, each on a
// line of its own (CR LF).
inline constexpr TextRow kLeftoverBackup = text_row("leftover_backup");
inline constexpr TextRow kPutBackQuestion = text_row("put_back");

// Asked before notes with unsaved text are thrown away (the program ends or the notes window is
// closed), with its three buttons ("&" marks the access key); the two lines are separated by
// CR LF.
inline constexpr TextRow kDiscardQuestion = text_row("discard");
inline constexpr TextRow kDiscardSave = text_row("discard_save");
inline constexpr TextRow kDiscardDiscard = text_row("discard_discard");
inline constexpr TextRow kDiscardBack = text_row("discard_back");

// The file error window, the same in every language.
inline constexpr std::string_view kForm10Caption = "Errore";
inline constexpr std::string_view kForm10Text = "Impossibile aprire il File !";
inline constexpr std::string_view kForm10Ok = "O.K.";

}  // namespace vantile::i18n
