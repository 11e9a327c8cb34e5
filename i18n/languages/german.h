/*
 * Supplies German for every text the program shows, each looked up by key through the Translation
 * pairs in kGermanTexts. The key kinds are window control captions, where "&" marks the access
 * letter; assistive-technology name and description keys of the form "Form.control.name"; unit
 * names keyed by category prefix ("length.", "area.", "dry." and so on); and vantile-cli messages
 * whose "{1}" to "{9}" are filled with arguments. The "cli.usage" text also carries "{languages}",
 * "{last category}" and "{session lines}". kGerman ties the array to Language::german and code
 * "de", so a lookup through the row's texts field reaches these strings.
 */
#pragma once

#include "i18n/language_row.h"

namespace vantile::i18n {

// German: its row of the language table (language.h), and every text of the program's windows and
// every unit name in it, by key.
inline constexpr Translation kGermanTexts[] = {
    // The converter window.
    {"Guida", "&Help"},
    {"esci", "exit"},
    {"chs", "chs"},
    {"Option3(0)", "&Länge"},
    {"Option3(1)", "&Fläche"},
    {"Option3(2)", "&Raummaße"},
    {"Option3(3)", "&Hohlmaße"},
    {"Option3(4)", "H&olmaße (f. Kör.)"},
    {"Option3(5)", "&Gewicht"},
    {"Option3(6)", "Gesch&windigkeit"},
    {"Option3(7)", "&Temperatur"},
    {"Option3(8)", "&Arbeit"},
    {"Option3(9)", "&Kraft"},
    {"Option3(10)", "&Druck"},
    {"Option3(11)", "&Zahlen"},
    {"Label1", "Von:"},
    {"Frame1", "Von"},
    {"Frame2", "In"},
    {"Label2", "In:"},
    {"calcola", "Rechnen"},
    {"copia", "Copy"},
    {"incolla", "Paste"},
    {"piano", "Immer im Vordergrund"},
    {"tastiera", "&Tastatür"},
    {"suono", "T&on"},
    {"ingombro", "&Klein"},
    {"calcolatrice", "R&echner"},
    {"suo", "&Windows standard Ton"},
    {"suo1", "&Sonderton"},
    {"suo2", "&Kein Ton"},
    // The converter window's other texts.
    {"clx", "Clx"},
    {"testo_invito", "Zahl eingeben"},
    {"testo_eccesso", "Wert zu groß"},
    {"lingua_non_salvata", "Die Sprache konnte nicht gespeichert werden: "},
    {"suono_non_salvato", "Die Toneinstellung konnte nicht gespeichert werden: "},
    {"impostazioni_non_lette",
     "Die Einstellungen konnten nicht gelesen werden; es gelten die Voreinstellungen: "},
    // The notes window's dialogs and messages.
    {"Form7", "Load"},
    {"carica", "LOAD"},
    {"Form8", "Save"},
    {"salva", "SAVE"},
    {"annulla", "CANCEL"},
    {"drive", "Put a diskette into floppy"},
    {"folder", "Der Ordner kann nicht geöffnet werden"},
    {"overwrite", "Der file existiert.\r\nWill du überschreiben ihn?"},
    {"yes", "&Ja"},
    {"no", "&Nein"},
    {"leftover_backup", "Das Speichern dieser Datei wurde abgebrochen:"},
    {"put_back", "Den Text wiederherstellen, den die Datei vorher hatte?"},
    {"discard", "Die Notizen enthalten nicht gespeicherten Text.\r\nVor dem Schließen speichern?"},
    {"discard_save", "&Speichern..."},
    {"discard_discard", "&Nicht speichern"},
    {"discard_back", "&Abbrechen"},
    // What assistive technology reads.
    {"Form28.Tipo.name", "Kategorie"},
    {"Form28.Tipo.description", "Umzurechnende Größe"},
    {"Form28.Mis1.name", "Ausgangseinheit"},
    {"Form28.Mis1.description", "Hier getippte Ziffern gehen in den Wert"},
    {"Form28.Mis2.name", "Zieleinheit"},
    {"Form28.Mis2.description", "Hier getippte Ziffern gehen in den Wert"},
    {"Form28.Label3.name", "Gewählte Ausgangseinheit"},
    {"Form28.Label4.name", "Gewählte Zieleinheit"},
    {"Form28.num_da.name", "Umzurechnender Wert"},
    {"Form28.num_da.description", "Der mit dem Tastenfeld oder der Tastatur eingegebene Wert"},
    {"Form28.Num_a.name", "Ergebnis"},
    {"Form28.Num_a.description", "Der in die Zieleinheit umgerechnete Wert"},
    {"Form28.CancUno.name", "Letzte Ziffer löschen"},
    {"Form28.CancUno.description", "Rücktaste"},
    {"Form28.incolla.description", "Fügt einen Wert aus der Zwischenablage ein. Tasten p oder i"},
    {"Form28.dec.name", "Dezimalstellen"},
    {"Form28.dec.description",
     "Danach eine Ziffer von 0 bis 9: die Anzahl der angezeigten Dezimalstellen"},
    {"Form28.Command1(10).name", "Dezimalkomma"},
    {"Form28.Command1(10).description", "Punkttaste"},
    {"Form28.hex_digit_key.description", "Hexadezimalziffer"},

    {"Form28.chs.description", "Vorzeichen wechseln, nur für Temperaturen. Taste s"},
    {"Form28.x_y.name", "Einheiten tauschen"},
    {"Form28.x_y.description", "Tauscht Ausgangs- und Zieleinheit und rechnet neu. Taste x"},
    {"Form28.clx.name", "Alles löschen"},
    {"Form28.clx.description", "Löscht Wert und Ergebnis. Entf-Taste"},
    {"Form28.calcola.description", "Rechnet den Wert um. Tasten c, Eingabe oder Leertaste"},
    {"Form28.copia.description", "Kopiert das Ergebnis in die Zwischenablage. Taste o"},
    {"Form28.esci.description", "Beendet das Programm. Esc-Taste"},
    {"Form32.Command1.description", "Schließt die Tastenliste"},
    {"Form32.Command2.name", "Verkleinern oder wiederherstellen"},
    {"Form32.Command2.description",
     "Verkleinert das Fenster auf Titel und Knöpfe oder stellt die volle Höhe wieder her"},
    {"Form32.key_list.name", "Tasten"},
    {"Form32.key_list.description", "Jede Zeile: eine Funktion und die Taste, die sie ausführt"},

    {"Form15.ok.name", "OK"},
    {"Form15.ok.description", "Schließt dieses Fenster"},
    {"Form3.Note.name", "Notizen"},
    {"Form3.Note.description", "Freier Text, nur mit Salva im MENU gespeichert"},
    {"file_dialog.Drive1.name", "Laufwerk"},
    {"file_dialog.Dir1.name", "Ordner"},
    {"file_dialog.Dir1.description", "Doppelklick oder Eingabe öffnet den Ordner"},
    {"file_dialog.File1.name", "Dateien"},
    {"file_dialog.File1.description",
     "Ein Klick wählt die Datei, ein Doppelklick lädt oder speichert sie"},
    {"file_dialog.Text1.name", "Dateiname"},
    // The units of length.
    {"length.line", "Line"},
    {"length.inch", "Inch"},
    {"length.foot", "Foot"},
    {"length.yard", "Yard"},
    {"length.fathom", "Fathom"},
    {"length.rod", "Rod, Pole, Perch (Pertica)"},
    {"length.chain", "Chain"},
    {"length.furlong", "Furlong"},
    {"length.statute_mile", "statute Mile"},
    {"length.london_mile", "englisch Mile (London)"},
    {"length.international_nautical_mile", "international nautical Mile"},
    {"length.geographic_mile", "geographic Mile (nautical, Knoten)"},
    {"length.english_nautical_mile", "englisch nautical Mile (Knoten)"},
    {"length.league", "League"},
    {"length.nautical_league", "nautical League"},
    {"length.fermi", "Fermi"},
    {"length.angstrom", "Angstrom"},
    {"length.nanometer", "Nanometer"},
    {"length.micrometer", "Micrometer"},
    {"length.millimeter", "Millimeter"},
    {"length.centimeter", "Zentimeter"},
    {"length.meter", "Meter"},
    {"length.kilometer", "Kilometer"},
    // The units of area.
    {"area.square_inch", "square Inch"},
    {"area.square_foot", "square Foot"},
    {"area.square_yard", "square Yard"},
    {"area.square_rod", "square Rod (Pole, Perch)"},
    {"area.rood", "Rood"},
    {"area.acre", "Acres"},
    {"area.square_mile", "square Mile"},
    {"area.are", "Ar"},
    {"area.campo_padovano", "Campo padovano"},
    {"area.campo_veneziano", "Campo veneziano"},
    {"area.hectare", "Hektar"},
    {"area.square_centimeter", "Quadratzentimeter"},
    {"area.square_meter", "Quadratmeter"},
    {"area.square_kilometer", "Quadratkilometer"},
    // The units of volume (solid).
    {"volume.cubic_inch", "Kubikinch"},
    {"volume.cubic_foot", "Kubikfoot"},
    {"volume.cubic_yard", "Kubikyard"},
    {"volume.register_ton", "Register-ton (Netregistertonne)"},
    {"volume.cubic_centimeter", "Kubikzentimeter"},
    {"volume.cubic_meter", "Kubikmeter"},
    // The units of capacity (fluid).
    {"liquid.english_gill", "Gill (englisch)"},
    {"liquid.english_pint", "Pint (englisch)"},
    {"liquid.english_quart", "Quart (englisch)"},
    {"liquid.imperial_gallon", "englisch Gallon (Imperial Gallon)"},
    {"liquid.english_barrel", "Barrel (englisch)"},
    {"liquid.american_gill", "Gill (amerikanisch)"},
    {"liquid.american_pint", "Pint (amerikanisch)"},
    {"liquid.american_quart", "Quart (amerikanisch)"},
    {"liquid.american_gallon", "Gallon (amerikanisch)"},
    {"liquid.american_barrel", "Barrel (amerikanisch)"},
    {"liquid.american_hogshead", "Hogshead (amerikanisch)"},
    {"liquid.liter", "Liter"},
    {"liquid.hectoliter", "Hektoliter"},
    // The units of capacity (dry).
    {"dry.english_gill", "Gill (englisch)"},
    {"dry.english_pint", "Pint (englisch)"},
    {"dry.english_quart", "Quart (englisch)"},
    {"dry.imperial_gallon", "englisch Gallon (Imperial Gallon)"},
    {"dry.english_peck", "Peck (english)"},
    {"dry.english_bushel", "Bushel (englisch)"},
    {"dry.english_quarter", "Quarter (englisch)"},
    {"dry.last", "Last"},
    {"dry.american_pint", "Pint (amerikanisch)"},
    {"dry.american_quart", "Quart (amerikanisch)"},
    {"dry.american_peck", "Peck (amerikanisch)"},
    {"dry.american_bushel", "Bushel (amerikanisch)"},
    {"dry.liter", "Liter"},
    {"dry.hectoliter", "Hektoliter"},
    // The units of weight.
    {"weight.troy_grain", "Troygrain"},
    {"weight.dram", "Dram"},
    {"weight.troy_ounce", "Ounce troy"},
    {"weight.troy_pound", "Pound troy"},
    {"weight.ounce", "Ounce"},
    {"weight.pound", "Pound"},
    {"weight.stone", "Stone"},
    {"weight.english_quarter", "Quarter (englisch)"},
    {"weight.american_quarter", "Quarter (amerikanisch)"},
    {"weight.english_hundredweight", "englisch Cwt (Hundredweight)"},
    {"weight.american_hundredweight", "amerikanisch Cwt (Hundredweight)"},
    {"weight.short_ton", "short Ton (amerikanisch)"},
    {"weight.long_ton", "(long) Ton (englisch)"},
    {"weight.gram", "Gramm"},
    {"weight.kilogram", "Kilogramm"},
    {"weight.quintal", "Doppelzentner"},
    {"weight.metric_ton", "Tonne (metrisch)"},
    // The units of speed.
    {"speed.knot", "Knoten"},
    {"speed.foot_per_second", "Foot pro Sekunde"},
    {"speed.geographic_mile_per_hour", "Miles (geog.) pro Stunde"},
    {"speed.statute_mile_per_hour", "Statute Miles pro Stunde"},
    {"speed.mach", "Mach (Schall)"},
    {"speed.light", "c (Licht)"},
    {"speed.meter_per_second", "Meter pro Sekunde"},
    {"speed.kilometer_per_hour", "Kilometer pro Stunde"},
    // The units of temperature.
    {"temperature.fahrenheit", "Fahrenheit"},
    {"temperature.celsius", "Celsius"},
    {"temperature.kelvin", "Kelvin"},
    {"temperature.rankine", "Rankine"},
    {"temperature.reamur", "Reamur"},
    // The units of work.
    {"work.joule", "joule"},
    {"work.erg", "erg"},
    {"work.kgm", "Kgm"},
    {"work.cvh", "CVh"},
    {"work.hph", "HPh"},
    {"work.kwh", "kWh"},
    {"work.kcal", "kcal"},
    {"work.btu", "BTU"},
    // The units of power.
    {"power.watt", "watt"},
    {"power.kgm_per_second", "Kgm/Sekunde"},
    {"power.cv", "CV"},
    {"power.hp", "HP"},
    {"power.kcal_per_hour", "kcal/Stunde"},
    // The units of pressure.
    {"pressure.kilogram_per_square_meter", "Kilogramm / Quadratmeter"},
    {"pressure.kilogram_per_square_centimeter", "Kilogramm / Quadratzentimeter"},
    {"pressure.pound_per_square_inch", "Pounds / sq. Inch"},
    {"pressure.pascal", "Pascal"},
    {"pressure.barye", "Dine/Quadratzentimeter (Barie)"},
    {"pressure.bar", "Bar"},
    {"pressure.millibar", "Millibar"},
    {"pressure.torr", "Torr"},
    {"pressure.physical_atmosphere", "physisch Atmosphäre (Atm)"},
    {"pressure.metric_atmosphere", "metrisch Atmosphäre (At)"},
    // The units of number systems.
    {"number_systems.decimal", "Dezimalzahlen"},
    {"number_systems.hexadecimal", "Hexadezimalzahlen"},
    {"number_systems.binary", "Binärzahlen"},
    // vantile-cli: what it says besides its results ("{1}" to "{9}" stand for the message's
    // arguments), the number systems as its messages name them, and its usage text.
    {"cli.unknown_command", "unbekannter Befehl {1}"},
    {"cli.unknown_option", "unbekannte Option {1}"},
    {"cli.takes_no_value", "{1} nimmt keinen Wert"},
    {"cli.needs_a_value", "{1} braucht einen Wert"},
    {"cli.given_twice", "{1} zweimal angegeben"},
    {"cli.unknown_language", "unbekannte Sprache {1} ({2})"},
    {"cli.unknown_locale", "unbekanntes Locale {1}"},
    {"cli.exact_with_compare", "--exact und --compare können nicht zusammen verwendet werden"},
    {"cli.fraction_takes", "--fraction nimmt 2, 4, 8, 16, 32 oder 64"},
    {"cli.decimals_takes", "--decimals nimmt 0 bis 9"},
    {"cli.sig_takes", "--sig nimmt 1 bis 17"},
    {"cli.repr_with_decimals", "--repr und --decimals können nicht zusammen verwendet werden"},
    {"cli.one_format_only",
     "--repr, --decimals, --sig und --fraction können nicht zusammen verwendet werden"},
    {"cli.batch_with_category",
     "--batch nimmt die Kategorie aus jeder Zeile, nicht aus --category"},
    {"cli.batch_with_arguments", "--batch liest seine Umrechnungen von stdin"},
    {"cli.convert_takes", "convert nimmt VALUE FROM TO"},
    {"cli.units_takes", "units nimmt höchstens eine CATEGORY"},
    {"cli.unknown_category",
     "unbekannte Kategorie {1} (1 bis {2} oder ein Name wie length, Länge, lunghezza)"},
    {"cli.not_in_category", "{1} ist keine Einheit der Kategorie {2}{3}"},
    {"cli.unknown_unit", "unbekannte Einheit {1}{2}"},
    {"cli.did_you_mean", "; meinten Sie {1}?"},
    {"cli.one_of", "{1} oder {2}"},
    {"cli.no_category_has_both", "keine Kategorie hat sowohl {1} als auch {2}"},
    {"cli.no_category_has_all", "keine Kategorie hat alle Einheiten {1}"},
    {"cli.pair_in_several_categories",
     "{1} und {2} sind Einheiten mehrerer Kategorien: {3}; wählen Sie eine mit --category"},
    {"cli.units_in_several_categories",
     "die Einheiten sind Einheiten mehrerer Kategorien: {1}; wählen Sie eine mit --category"},
    {"cli.malformed_number", "fehlerhafte Zahl {1}"},
    {"cli.result_too_large", "Ergebnis zu groß für ein double"},
    {"cli.no_positive_whole_number", "keine positive ganze Zahl in {1}"},
    {"cli.no_digits", "keine Ziffern im {1} in ''"},
    {"cli.no_fraction", "ein Wert im {1} hat keine Nachkommastellen: {2}"},
    {"cli.not_a_digit", "{1} ist keine Ziffer im {2}"},
    {"cli.compare_number_systems",
     "--compare hat für die Zahlensysteme keine Tabelle zum Vergleichen"},
    {"cli.malformed_quantity", "fehlerhafte Menge {1}: {2} bei {3}"},
    {"cli.malformed_quantity_at_the_end", "fehlerhafte Menge {1}: {2} am Ende"},
    {"cli.number_expected", "Zahl erwartet"},
    {"cli.unit_name_expected", "Einheitenname erwartet"},
    {"cli.denominator_missing", "dem Bruch fehlt der Nenner nach '/'"},
    {"cli.fraction_too_long", "ein Bruch hat höchstens {1} Ziffern über und unter dem Strich"},
    {"cli.zero_denominator", "ein Bruch kann nicht 0 im Nenner haben"},
    {"cli.too_many_amounts", "höchstens {1} Beträge"},
    {"cli.sum_of_temperatures",
     "eine Summe von Temperaturen oder eine Liste von Skalen ergibt keinen Sinn; geben Sie je eine "
     "an"},
    {"cli.shared_name_means_this_unit",
     "; ein Name, den sie mit den Trockenmaßen teilt, meint diese Einheit, wenn nicht die andere "
     "Einheit oder --category anders entscheidet"},
    {"cli.shared_name_means_the_other",
     "; ein Name, den sie mit den Flüssigkeitsmaßen teilt, meint das Flüssigkeitsmaß, wenn nicht "
     "die andere Einheit oder --category anders entscheidet"},
    {"cli.one_field_found", "CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO erwartet, {1} Feld gefunden"},
    {"cli.fields_found", "CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO erwartet, {1} Felder gefunden"},
    {"cli.line_too_long", "länger als {1} Bytes"},
    {"cli.output_not_written", "die Ausgabe konnte nicht geschrieben werden"},
    {"cli.stdin_not_read", "stdin konnte nicht gelesen werden"},
    {"cli.stdin_not_read_because", "stdin konnte nicht gelesen werden: {1}"},
    {"cli.stdin_closed", "stdin ist geschlossen"},
    {"cli.stdin_is_a_directory", "stdin ist ein Verzeichnis"},
    {"cli.decimal_system", "Dezimalsystem"},
    {"cli.hexadecimal_system", "Hexadezimalsystem"},
    {"cli.binary_system", "Binärsystem"},
    // "{languages}" stands for the language codes, "{last category}" for the number of the
    // last category, "{session lines}" for the session's lines. Options, commands and words
    // in capitals are typed as they are in every language.
    {"cli.usage", R"(Aufruf: vantile-cli BEFEHL [OPTIONEN]

Rechnet Einheiten mit demselben Rechenwerk um wie das Programm vantile.

Befehle:
  convert [--category N] [--repr | --decimals D | --sig N | --fraction N]
          [--exact | --compare] [--locale NAME] [--lang CODE] [--] VALUE FROM TO
      Rechnet VALUE von der Einheit FROM in die Einheit TO um. Eine Einheit wird mit
      ihrem Listennamen auf Italienisch, Englisch oder Deutsch angegeben (groß oder
      klein, mit oder ohne Akzente) oder mit einem Symbol, einer Abkürzung oder einer
      Schreibweise, die "units KATEGORIE" zeigt: m, ft, km/h, °F, psi, hex...
      VALUE ist dezimal: ein Vorzeichen, Ziffern mit "." oder dem Dezimaltrennzeichen
      von --locale, ein Exponent; hexadezimale (groß oder klein) oder binäre Ziffern für
      diese Zahlensysteme.
      VALUE FROM kann auch eine Summe von Mengen in einem oder mehreren Argumenten sein
      (5ft11in, "5' 11\"", 6 lb 4 oz) und VALUE ein Bruch (1/2, 3-3/8, "3 3/8"); TO kann
      eine Liste von Einheiten sein, die größte zuerst (ft+in, lb+oz, yd+ft+in): ganze
      Zahlen für alle außer der letzten, der Rest in der letzten.
      --category N   nimmt die Einheiten der Kategorie N (1-{last category} oder ihr Name
                     auf Italienisch, Englisch oder Deutsch: Länge, length, lunghezza),
                     wenn die Einheiten in mehreren sind; ein Name von Flüssigkeits- und
                     von Trockenmaßen meint das Flüssigkeitsmaß
      Schreibt bis zu 15 signifikante Ziffern, mit "0" vor einem führenden Punkt und
      einem kleinen Exponenten (0.5, 1e+22).
      --repr         schreibt den kürzesten Text, der als dasselbe double gelesen wird
      --sig N        rundet auf N signifikante Ziffern (1-17)
      --decimals D   schreibt wie die Ergebnisanzeige mit D Dezimalstellen (0-9)
      --fraction N   rundet die letzte Einheit auf das nächste 1/N (2, 4, 8, 16, 32, 64)
                     und schreibt sie als Bruch
      --exact        rechnet mit den physikalischen Definitionen der Einheiten, nicht
                     mit der Tabelle
      --compare      schreibt den Wert der Tabelle, den exakten Wert und ihre relative
                     Abweichung, durch Tabulatoren getrennt; bei einer Liste TO beide in
                     ihre Einheiten aufgeteilt und die Abweichung der Summen
      --locale NAME  Trennzeichen für --decimals und VALUE ("." wird immer gelesen),
                     z. B. de_CH (Vorgabe: die der Umgebung); die Locale-Daten des
                     Systems, wo sie installiert sind, sonst die üblichen des Landes oder,
                     ersatzweise, der Sprache
      --             beendet die Optionen: ein VALUE wie -1e3 kann folgen
      Beispiele: vantile-cli convert 5 ft cm              -> 152.39985
                 vantile-cli convert --exact 5 ft cm      -> 152.4
                 vantile-cli convert ff hex dec           -> 255
                 vantile-cli convert --fraction 8 180 cm ft+in -> 5 ft 10 7/8 in
  convert --batch [--repr | --decimals D | --sig N | --fraction N] [--exact | --compare]
          [--locale NAME] [--lang CODE]
      Liest Zeilen CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO von stdin (VALUE eine Menge mit
      ihren Einheiten und FROM leer, oder eine Zahl oder ein Bruch von FROM; TO eine
      Einheit oder eine Liste; CRLF-Zeilenenden und eine letzte Zeile ohne Zeilenvorschub
      werden gelesen), schreibt ein Ergebnis je Zeile. Eine Zeile ohne Ergebnis ergibt
      eine leere Zeile und "line N: Grund" auf stderr; Zeilen über 1 MiB werden so
      abgelehnt.
      Beispiel: printf '1\t1\tLine\tInch\n' | vantile-cli convert --batch --repr
  units [KATEGORIE] [--lang {languages}] [--names]
      Listet die Kategorien, jede mit einem Tabulator und den Namen, mit denen sie
      angegeben werden kann, oder die Einheiten einer Kategorie (Nummer oder Name) in der
      Reihenfolge der Liste, jede mit einem Tabulator und ihren anderen Namen ("kW=1e3"
      sind 1000 Watt) und einem Tabulator und ihrer physikalischen Definition mit Quelle;
      --names schreibt jeden Namen, mit dem die Einheiten angegeben werden können, einen
      je Zeile.
      Beispiel: vantile-cli units 1 --lang de
  session [--locale NAME] [--settings-dir ORDNER]
      Steuert das Umrechnerfenster mit einem Ereignis je Zeile von stdin und schreibt
      seinen Zustand als JSON bei jedem "show", sobald er verlangt wird. Zeilen:
      {session lines}. Eine Zeile, die kein Ereignis ist, oder ein Ereignis nach dem
      Schließen des Fensters (esci, keydown 27) beendet die Sitzung mit
      "line N 'TEXT': Grund", auf Englisch wie die Ereignisse.
      Beispiel: printf 'mis1 Metro\nmis2 Centimetro\ntype 1.5\ncalcola\nshow\n' | vantile-cli session

Optionen: --help, --version. convert und units sprechen die Sprache der Umgebung (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG: Italienisch oder Deutsch, sonst Englisch) oder die von --lang CODE
({languages}), in ihren Meldungen, ihren Namen und diesem Text.
Exit-Status, für jeden Befehl: 0 erledigt; 1 eine Zeile des Batch hatte kein Ergebnis, oder
eine Datei (die Einstellungen), stdin oder die Ausgabe konnte nicht verwendet werden (eine
volle Festplatte oder eine geschlossene Pipe beendet den Befehl sofort); 2 falscher Aufruf
oder falsche Eingabe (unbekannter Befehl, Option, Einheit oder Kategorie, fehlerhafte Zahl),
mit einer Zeile auf stderr.
)"},
};

// German's row in the language table. Its help_document and key_list are not German ones:
// help_document names "vant_en.html", and key_list is Language::english, so the key list shown
// with German is the English one rather than one of its own. The texts span points at
// kGermanTexts, so any key missing there is missing for German. category_buttons gives three
// values of its own, 1500, 1600 and 1700. Italian's row uses 1650, 1800 and 1575, and its comment
// says these values restore the Italian window after a switch from German.
inline constexpr LanguageRow kGerman{
    .language = Language::german,
    .code = "de",
    .help_document = "vant_en.html",
    .key_list = Language::english,
    .texts = kGermanTexts,
    .category_buttons = {1500, 1600, 1700},
};

}  // namespace vantile::i18n
