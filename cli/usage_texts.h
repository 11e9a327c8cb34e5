/*
 * Defines the command-line tool's usage text as one compile-time constant, with one raw string for
 * each language.
 */
#pragma once

#include "i18n/language.h"

// The usage text of vantile-cli in Italian, English and German. "{languages}" stands for the
// language codes, "{last category}" for the number of the last category and "{session lines}"
// for the session's lines, which are filled in and wrapped where the text is written. The
// options, commands and placeholders in capitals (VALUE, FROM, TO) are the same in every
// language: they are what is typed. The bash completion reads the codes after "[--lang ".
namespace vantile::cli {

// There are three literals, in the order Italian, English, German. That is the same order as
// kLanguageEntries in core/control_id.h, so the i-th text goes with the i-th language entry. They
// are raw strings, so the backslashes in the examples ("5' 11\"", '\t', '\n') reach the output as
// typed. A printed example can therefore be pasted into a shell, where the quoting and printf turn
// them into a quote, tabs and newlines. Each text starts right at its usage line, with no leading
// newline, and ends with exactly one newline before the closing delimiter.
inline constexpr i18n::LanguageTexts kUsageTexts{
    R"(uso: vantile-cli COMANDO [OPZIONI]

Converte unità di misura con lo stesso motore del programma vantile.

Comandi:
  convert [--category N] [--repr | --decimals D | --sig N | --fraction N]
          [--exact | --compare] [--locale NOME] [--lang CODICE] [--] VALUE FROM TO
      Converte VALUE dall'unità FROM all'unità TO. Un'unità si indica con il suo nome
      nell'elenco in italiano, inglese o tedesco (maiuscole o minuscole, con o senza
      accenti) o con un simbolo, un'abbreviazione o una grafia che "units CATEGORIA"
      mostra: m, ft, km/h, °F, psi, hex...
      VALUE è decimale: un segno, cifre con "." o il separatore decimale di --locale, un
      esponente; cifre esadecimali (maiuscole o minuscole) o binarie per quei sistemi.
      VALUE FROM può anche essere una somma di quantità in uno o più argomenti (5ft11in,
      "5' 11\"", 6 lb 4 oz) e VALUE una frazione (1/2, 3-3/8, "3 3/8"); TO può essere un
      elenco di unità, dalla più grande (ft+in, lb+oz, yd+ft+in): numeri interi per
      tutte tranne l'ultima, il resto nell'ultima.
      --category N   prende le unità della categoria N (1-{last category}, o il suo nome in
                     italiano, inglese o tedesco: lunghezza, length, Länge) quando le unità
                     sono in più categorie; un nome di capacità per liquidi e per aridi
                     indica quella per liquidi
      Scrive fino a 15 cifre significative, con "0" prima di un punto iniziale e un
      esponente minuscolo (0.5, 1e+22).
      --repr         scrive il testo più corto che si rilegge come lo stesso double
      --sig N        arrotonda a N cifre significative (1-17)
      --decimals D   scrive come il display del risultato con D decimali (0-9)
      --fraction N   arrotonda l'ultima unità al più vicino 1/N (2, 4, 8, 16, 32, 64) e la
                     scrive come frazione
      --exact        converte con le definizioni fisiche delle unità, non con la tabella
      --compare      scrive il valore della tabella, il valore esatto e la loro
                     differenza relativa, separati da tabulazioni; con un elenco TO,
                     entrambi divisi nelle sue unità e la differenza dei totali
      --locale NOME  separatori per --decimals e VALUE ("." si legge sempre), per es.
                     de_CH (predefinito: quello dell'ambiente); i dati di locale del
                     sistema dove sono installati, altrimenti quelli usuali del paese o,
                     in mancanza, della lingua
      --             termina le opzioni: può seguire un VALUE come -1e3
      esempi: vantile-cli convert 5 ft cm              -> 152.39985
              vantile-cli convert --exact 5 ft cm      -> 152.4
              vantile-cli convert ff hex dec           -> 255
              vantile-cli convert --fraction 8 180 cm ft+in -> 5 ft 10 7/8 in
  convert --batch [--repr | --decimals D | --sig N | --fraction N] [--exact | --compare]
          [--locale NOME] [--lang CODICE]
      Legge dallo stdin righe CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO (VALUE una quantità con
      le sue unità e FROM vuoto, o un numero o una frazione di FROM; TO un'unità o un
      elenco; si leggono fine riga CRLF e un'ultima riga senza line feed), scrive un
      risultato per riga. Una riga senza risultato dà una riga vuota, e "line N: motivo"
      sullo stderr; le righe più lunghe di 1 MiB sono rifiutate così.
      esempio: printf '1\t1\tLine\tInch\n' | vantile-cli convert --batch --repr
  units [CATEGORIA] [--lang {languages}] [--names]
      Elenca le categorie, ciascuna con una tabulazione e i nomi con cui si può indicare,
      o le unità di una categoria (numero o nome) nell'ordine dell'elenco, ciascuna con
      una tabulazione e i suoi altri nomi ("kW=1e3" sono 1000 watt) e una tabulazione e
      la sua definizione fisica con la fonte; --names scrive ogni nome con cui si possono
      indicare le unità, uno per riga.
      esempio: vantile-cli units 1 --lang de
  session [--locale NOME] [--settings-dir CARTELLA]
      Guida la finestra del convertitore con un evento per riga dello stdin e ne scrive
      lo stato in JSON a ogni "show", appena è chiesto. Righe: {session lines}. Una riga
      che non è un evento, o un evento dopo la chiusura della finestra (esci, keydown 27),
      termina la sessione con "line N 'TESTO': motivo", in inglese come gli eventi.
      esempio: printf 'mis1 Metro\nmis2 Centimetro\ntype 1.5\ncalcola\nshow\n' | vantile-cli session

Opzioni: --help, --version. convert e units parlano la lingua dell'ambiente (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG: italiano o tedesco, altrimenti inglese) o quella di --lang CODICE
({languages}), nei messaggi, nei nomi e in questo testo.
Stato di uscita, per ogni comando: 0 fatto; 1 una riga del batch non ha avuto risultato, o un
file (le impostazioni), lo stdin o l'output non si sono potuti usare (un disco pieno o una
pipe chiusa termina subito il comando); 2 uso o input errato (comando, opzione, unità o
categoria sconosciuti, numero malformato), con una riga sullo stderr.
)",
    R"(usage: vantile-cli COMMAND [OPTIONS]

Converts units with the same engine as the vantile desktop program.

Commands:
  convert [--category N] [--repr | --decimals D | --sig N | --fraction N]
          [--exact | --compare] [--locale NAME] [--lang CODE] [--] VALUE FROM TO
      Converts VALUE from unit FROM to unit TO. A unit is named by its list name in
      Italian, English or German (any case, with or without accents) or by a symbol,
      abbreviation or spelling that "units CATEGORY" shows: m, ft, km/h, °F, psi, hex...
      VALUE is decimal: a sign, digits with "." or the --locale decimal separator, an
      exponent; hexadecimal (either case) or binary digits for those number systems.
      VALUE FROM may also be a sum of quantities in one argument or several (5ft11in,
      "5' 11\"", 6 lb 4 oz) and VALUE a fraction (1/2, 3-3/8, "3 3/8"); TO may be a
      list of units, largest first (ft+in, lb+oz, yd+ft+in): whole numbers for all but
      the last, the rest in the last.
      --category N   take the units of category N (1-{last category}, or its name in
                     Italian, English or German: length, Länge, lunghezza) when the units
                     are in several; a name of liquid and of dry capacity means the
                     liquid one
      Prints up to 15 significant digits, with "0" before a leading point and a
      lower-case exponent (0.5, 1e+22).
      --repr         print the shortest text that reads back as the same double
      --sig N        round to N significant digits (1-17)
      --decimals D   print as the result display does with D decimals (0-9)
      --fraction N   round the last unit to the nearest 1/N (2, 4, 8, 16, 32, 64) and
                     print it as a fraction
      --exact        convert through the units' physical definitions, not the table
      --compare      print the table's value, the exact value and their relative
                     difference, separated by tabs; with a list TO, both split into its
                     units and the difference of the totals
      --locale NAME  separators for --decimals and VALUE ("." is always read too),
                     e.g. de_CH (default: the environment's); the system's locale data
                     where it is installed, else the usual ones of the country or,
                     failing that, the language
      --             ends the options: a VALUE such as -1e3 may follow
      examples: vantile-cli convert 5 ft cm              -> 152.39985
                vantile-cli convert --exact 5 ft cm      -> 152.4
                vantile-cli convert ff hex dec           -> 255
                vantile-cli convert --fraction 8 180 cm ft+in -> 5 ft 10 7/8 in
  convert --batch [--repr | --decimals D | --sig N | --fraction N] [--exact | --compare]
          [--locale NAME] [--lang CODE]
      Reads CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO lines from stdin (VALUE a quantity with
      its units and FROM empty, or a number or fraction of FROM; TO a unit or a list;
      CRLF line ends and a last line without its line feed are read), prints one result
      per line. A line without a result gives an empty line, and "line N: reason" on
      stderr; lines longer than 1 MiB are refused that way.
      example: printf '1\t1\tLine\tInch\n' | vantile-cli convert --batch --repr
  units [CATEGORY] [--lang {languages}] [--names]
      Lists the categories, each with a tab and the names it can be typed by, or the
      units of one category (number or name) in list order, each with a tab and its other
      names ("kW=1e3" is 1000 watts) and a tab and its physical definition with its
      source; --names prints every name the units can be typed by, one per line.
      example: vantile-cli units 1 --lang de
  session [--locale NAME] [--settings-dir DIR]
      Drives the converter window with one event per stdin line and prints its state as
      JSON at each "show", as soon as it is asked for. Lines: {session lines}. A line that
      is no event, or an event after the window closed (esci, keydown 27), ends the
      session with "line N 'TEXT': reason", in English as the events are.
      example: printf 'mis1 Metro\nmis2 Centimetro\ntype 1.5\ncalcola\nshow\n' | vantile-cli session

Options: --help, --version. convert and units speak the environment's language (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG: Italian or German, else English) or that of --lang CODE
({languages}), in their messages, their names and this text.
Exit status, for every command: 0 done; 1 a batch line had no result, or a file (the
settings), stdin or the output could not be used (a full disk or a closed pipe ends the
command at once); 2 bad usage or input (unknown command, option, unit or category,
malformed number), with one line on stderr.
)",
    R"(Aufruf: vantile-cli BEFEHL [OPTIONEN]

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
)",
};

}  // namespace vantile::cli
