#pragma once

#include <string_view>

#include "i18n/main_window_texts.h"

// The texts of the notes window's dialogs and messages.
namespace vantile::i18n {

// The open dialog; built-in texts: "Apre", "CARICA", "ANNULLA".
inline constexpr TextRow kForm7Caption{"Form7", {"Carica", "Load", "Load"}};
inline constexpr TextRow kForm7Carica{"carica", {"CARICA", "LOAD", "LOAD"}};
inline constexpr std::string_view kForm7BuiltInCaption = "Apre";
inline constexpr std::string_view kForm7BuiltInCarica = "CARICA";

// The save dialog; built-in texts: "Salva", "SALVA", "ANNULLA".
inline constexpr TextRow kForm8Caption{"Form8", {"Salva", "Save", "Save"}};
inline constexpr TextRow kForm8Salva{"salva", {"SALVA", "SAVE", "SAVE"}};
inline constexpr std::string_view kForm8BuiltInCaption = "Salva";
inline constexpr std::string_view kForm8BuiltInSalva = "SALVA";

// The cancel button of both dialogs.
inline constexpr TextRow kAnnulla{"annulla", {"ANNULLA", "CANCEL", "CANCEL"}};
inline constexpr std::string_view kBuiltInAnnulla = "ANNULLA";

// A drive that cannot be read.
inline constexpr TextRow kDriveMessage{
    "drive",
    {"Inserire dischetto nel floppy", "Put a diskette into floppy", "Put a diskette into floppy"}};

// A folder of the directory list that cannot be opened; the folder follows on a line of its own.
inline constexpr TextRow kFolderMessage{"folder",
                                        {"Impossibile aprire la cartella", "Cannot open the folder",
                                         "Der Ordner kann nicht geöffnet werden"}};

// The file to be saved exists; the two lines are separated by CR LF.
inline constexpr TextRow kOverwriteQuestion{
    "overwrite",
    {"Il file esiste.\r\nVuoi sovrascriverlo?", "The file exists.\r\n Will yoy overwrite it?",
     "Der file existiert.\r\nWill du überschreiben ihn?"}};
// The two buttons of a yes/no question ("&" marks the access key).
inline constexpr TextRow kYes{"yes", {"&Sì", "&Yes", "&Ja"}};
inline constexpr TextRow kNo{"no", {"&No", "&No", "&Nein"}};

// A save that wrote a file in place was cut off (the program killed, the power gone) and left a
// backup of the file's old text; asked at the next load or save of the file and at the next
// start. The file's path follows the first line and the question follows the path, each on a
// line of its own (CR LF).
inline constexpr TextRow kLeftoverBackup{
    "leftover_backup",
    {"Il salvataggio di questo file si è interrotto:", "A save of this file was cut off:",
     "Das Speichern dieser Datei wurde abgebrochen:"}};
inline constexpr TextRow kPutBackQuestion{
    "put_back",
    {"Ripristinare il testo che il file aveva prima?", "Put back the text the file had before?",
     "Den Text wiederherstellen, den die Datei vorher hatte?"}};

// Asked before notes with unsaved text are thrown away (the program ends or the notes window is
// closed), with its three buttons ("&" marks the access key); the two lines are separated by
// CR LF.
inline constexpr TextRow kDiscardQuestion{
    "discard",
    {"Le note contengono testo non salvato.\r\nSalvarlo prima di chiudere?",
     "The notes hold text that has not been saved.\r\nSave it before closing?",
     "Die Notizen enthalten nicht gespeicherten Text.\r\nVor dem Schließen speichern?"}};
inline constexpr TextRow kDiscardSave{"discard_save", {"&Salva...", "&Save...", "&Speichern..."}};
inline constexpr TextRow kDiscardDiscard{"discard_discard",
                                         {"&Non salvare", "&Don't save", "&Nicht speichern"}};
inline constexpr TextRow kDiscardBack{"discard_back", {"&Annulla", "&Cancel", "&Abbrechen"}};

// The file error window, the same in every language.
inline constexpr std::string_view kForm10Caption = "Errore";
inline constexpr std::string_view kForm10Text = "Impossibile aprire il File !";
inline constexpr std::string_view kForm10Ok = "O.K.";

}  // namespace vantile::i18n
