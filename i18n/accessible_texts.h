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
    {"Tipo",
     {"Categoria", "Category", "Kategorie"},
     {"Grandezza da convertire", "Quantity to convert", "Umzurechnende Größe"}},
    {"Mis1",
     {"Unità di partenza", "Source unit", "Ausgangseinheit"},
     {"Le cifre digitate qui vanno al valore", "Digits typed here go to the value",
      "Hier getippte Ziffern gehen in den Wert"}},
    {"Mis2",
     {"Unità di arrivo", "Target unit", "Zieleinheit"},
     {"Le cifre digitate qui vanno al valore", "Digits typed here go to the value",
      "Hier getippte Ziffern gehen in den Wert"}},
    {"Label3",
     {"Unità di partenza scelta", "Chosen source unit", "Gewählte Ausgangseinheit"},
     {},
     true},
    {"Label4", {"Unità di arrivo scelta", "Chosen target unit", "Gewählte Zieleinheit"}, {}, true},
    {"num_da",
     {"Valore da convertire", "Value to convert", "Umzurechnender Wert"},
     {"Il valore immesso con il tastierino o con la tastiera",
      "The value entered on the keypad or the keyboard",
      "Der mit dem Tastenfeld oder der Tastatur eingegebene Wert"},
     true},
    {"Num_a",
     {"Risultato", "Result", "Ergebnis"},
     {"Il valore convertito nell'unità di arrivo", "The value converted to the target unit",
      "Der in die Zieleinheit umgerechnete Wert"},
     true},
    {"CancUno",
     {"Cancella l'ultima cifra", "Delete the last digit", "Letzte Ziffer löschen"},
     {"Tasto Backspace", "Backspace key", "Rücktaste"}},
    {"incolla",
     {},
     {"Incolla un valore dagli appunti. Tasti i o p",
      "Pastes a value from the clipboard. Keys p or i",
      "Fügt einen Wert aus der Zwischenablage ein. Tasten p oder i"}},
    {"dec",
     {"Decimali", "Decimals", "Dezimalstellen"},
     {"Poi una cifra da 0 a 9: il numero di decimali mostrati",
      "Then a digit from 0 to 9: the number of decimals shown",
      "Danach eine Ziffer von 0 bis 9: die Anzahl der angezeigten Dezimalstellen"}},
    {"Command1(10)",
     {"Virgola decimale", "Decimal point", "Dezimalkomma"},
     {"Tasto punto", "Full stop key", "Punkttaste"}},
    {"Command1(11)", {}, {"Cifra esadecimale", "Hexadecimal digit", "Hexadezimalziffer"}},
    {"Command1(12)", {}, {"Cifra esadecimale", "Hexadecimal digit", "Hexadezimalziffer"}},
    {"Command1(13)", {}, {"Cifra esadecimale", "Hexadecimal digit", "Hexadezimalziffer"}},
    {"Command1(14)", {}, {"Cifra esadecimale", "Hexadecimal digit", "Hexadezimalziffer"}},
    {"Command1(15)", {}, {"Cifra esadecimale", "Hexadecimal digit", "Hexadezimalziffer"}},
    {"Command1(16)", {}, {"Cifra esadecimale", "Hexadecimal digit", "Hexadezimalziffer"}},
    // The caption ("cas", "chs") stays the name; the description says what it does.
    {"chs",
     {},
     {"Cambia segno, solo per le temperature. Tasto s", "Change sign, temperatures only. Key s",
      "Vorzeichen wechseln, nur für Temperaturen. Taste s"}},
    {"x_y",
     {"Scambia le unità", "Swap the units", "Einheiten tauschen"},
     {"Scambia unità di partenza e di arrivo e ricalcola. Tasto x",
      "Swaps source and target unit and computes again. Key x",
      "Tauscht Ausgangs- und Zieleinheit und rechnet neu. Taste x"}},
    {"clx",
     {"Cancella tutto", "Clear all", "Alles löschen"},
     {"Cancella valore e risultato. Tasto Canc", "Clears value and result. Delete key",
      "Löscht Wert und Ergebnis. Entf-Taste"}},
    {"calcola",
     {},
     {"Converte il valore. Tasti c, Invio o spazio", "Converts the value. Keys c, Enter or space",
      "Rechnet den Wert um. Tasten c, Eingabe oder Leertaste"}},
    {"copia",
     {},
     {"Copia il risultato negli appunti. Tasto o", "Copies the result to the clipboard. Key o",
      "Kopiert das Ergebnis in die Zwischenablage. Taste o"}},
    {"esci",
     {},
     {"Chiude il programma. Tasto Esc", "Closes the program. Escape key",
      "Beendet das Programm. Esc-Taste"}},
};

// The keyboard-help window.
inline constexpr AccessibleText kForm32AccessibleTexts[] = {
    {"Command1",
     {},
     {"Chiude l'elenco dei tasti", "Closes the key list", "Schließt die Tastenliste"}},
    {"Command2",
     {"Riduci o ripristina", "Shrink or restore", "Verkleinern oder wiederherstellen"},
     {"Riduce la finestra alla barra del titolo e ai pulsanti, o le rende l'altezza intera",
      "Shrinks the window to its caption and buttons, or gives it back its full height",
      "Verkleinert das Fenster auf Titel und Knöpfe oder stellt die volle Höhe wieder her"}},
    {"Text1",
     {"Tasti", "Keys", "Tasten"},
     {"Ogni riga: una funzione e il tasto che la esegue",
      "Each line: a function and the key that runs it",
      "Jede Zeile: eine Funktion und die Taste, die sie ausführt"}},
    {"Text2",
     {"Tasti", "Keys", "Tasten"},
     {"Ogni riga: una funzione e il tasto che la esegue",
      "Each line: a function and the key that runs it",
      "Jede Zeile: eine Funktion und die Taste, die sie ausführt"}},
};

// The about window.
inline constexpr AccessibleText kForm15AccessibleTexts[] = {
    {"ok",
     {"OK", "OK", "OK"},
     {"Chiude questa finestra", "Closes this window", "Schließt dieses Fenster"}},
};

// The notes window: its menu keeps the design's Italian texts in every language, the text area
// shows no caption at all.
inline constexpr AccessibleText kForm3AccessibleTexts[] = {
    {"Note",
     {"Note", "Notes", "Notizen"},
     {"Testo libero, conservato solo se salvato con Salva del MENU",
      "Free text, kept only when saved with Salva of the MENU",
      "Freier Text, nur mit Salva im MENU gespeichert"}},
};

// The open and the save dialog: the lists and the file-name box show no caption of their own.
inline constexpr AccessibleText kFileDialogAccessibleTexts[] = {
    {"Drive1", {"Unità", "Drive", "Laufwerk"}, {}},
    {"Dir1",
     {"Cartelle", "Folders", "Ordner"},
     {"Doppio clic o Invio apre la cartella", "Double-click or Enter opens the folder",
      "Doppelklick oder Eingabe öffnet den Ordner"}},
    {"File1",
     {"File", "Files", "Dateien"},
     {"Un clic sceglie il file, un doppio clic lo carica o lo salva",
      "A click chooses the file, a double-click loads or saves it",
      "Ein Klick wählt die Datei, ein Doppelklick lädt oder speichert sie"}},
    {"Text1", {"Nome del file", "File name", "Dateiname"}, {}},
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
