#pragma once

#include "cli/message_text.h"
#include "i18n/main_window_texts.h"

// What vantile-cli says besides its results, chiefly why it cannot do what it was asked, in
// Italian, English and German. The session's reasons name window events and stay in English.
namespace vantile::cli::messages {

using i18n::LanguageTexts;

// The command line.
inline constexpr MessageText kUnknownCommand{
    LanguageTexts{"comando sconosciuto {1}", "unknown command {1}", "unbekannter Befehl {1}"}};
inline constexpr MessageText kUnknownOption{
    LanguageTexts{"opzione sconosciuta {1}", "unknown option {1}", "unbekannte Option {1}"}};
inline constexpr MessageText kTakesNoValue{
    LanguageTexts{"{1} non prende valori", "{1} takes no value", "{1} nimmt keinen Wert"}};
inline constexpr MessageText kNeedsAValue{
    LanguageTexts{"{1} richiede un valore", "{1} needs a value", "{1} braucht einen Wert"}};
inline constexpr MessageText kGivenTwice{
    LanguageTexts{"{1} dato due volte", "{1} given twice", "{1} zweimal angegeben"}};
inline constexpr MessageText kUnknownLanguage{LanguageTexts{
    "lingua sconosciuta {1} ({2})", "unknown language {1} ({2})", "unbekannte Sprache {1} ({2})"}};
inline constexpr MessageText kUnknownLocale{
    LanguageTexts{"locale sconosciuto {1}", "unknown locale {1}", "unbekanntes Locale {1}"}};

// The options of convert.
inline constexpr MessageText kExactWithCompare{
    LanguageTexts{"--exact e --compare non si possono usare insieme",
                  "--exact and --compare cannot be used together",
                  "--exact und --compare können nicht zusammen verwendet werden"}};
inline constexpr MessageText kFractionTakes{
    LanguageTexts{"--fraction vuole 2, 4, 8, 16, 32 o 64", "--fraction takes 2, 4, 8, 16, 32 or 64",
                  "--fraction nimmt 2, 4, 8, 16, 32 oder 64"}};
inline constexpr MessageText kDecimalsTakes{LanguageTexts{
    "--decimals vuole da 0 a 9", "--decimals takes 0 to 9", "--decimals nimmt 0 bis 9"}};
inline constexpr MessageText kSigTakes{
    LanguageTexts{"--sig vuole da 1 a 17", "--sig takes 1 to 17", "--sig nimmt 1 bis 17"}};
inline constexpr MessageText kReprWithDecimals{
    LanguageTexts{"--repr e --decimals non si possono usare insieme",
                  "--repr and --decimals cannot be used together",
                  "--repr und --decimals können nicht zusammen verwendet werden"}};
inline constexpr MessageText kOneFormatOnly{
    LanguageTexts{"--repr, --decimals, --sig e --fraction non si possono usare insieme",
                  "--repr, --decimals, --sig and --fraction cannot be used together",
                  "--repr, --decimals, --sig und --fraction können nicht zusammen verwendet "
                  "werden"}};
inline constexpr MessageText kBatchWithCategory{
    LanguageTexts{"--batch prende la categoria da ogni riga, non da --category",
                  "--batch takes the category from each line, not --category",
                  "--batch nimmt die Kategorie aus jeder Zeile, nicht aus --category"}};
inline constexpr MessageText kBatchWithArguments{LanguageTexts{
    "--batch legge le sue conversioni dallo stdin", "--batch reads its conversions from stdin",
    "--batch liest seine Umrechnungen von stdin"}};
inline constexpr MessageText kConvertTakes{LanguageTexts{
    "convert vuole VALUE FROM TO", "convert takes VALUE FROM TO", "convert nimmt VALUE FROM TO"}};
inline constexpr MessageText kUnitsTakes{LanguageTexts{"units vuole al massimo una CATEGORY",
                                                       "units takes at most one CATEGORY",
                                                       "units nimmt höchstens eine CATEGORY"}};

// Categories and units.
inline constexpr MessageText kUnknownCategory{
    LanguageTexts{"categoria sconosciuta {1} (da 1 a {2}, o un nome come length, Länge, lunghezza)",
                  "unknown category {1} (1 to {2}, or a name such as length, Länge, lunghezza)",
                  "unbekannte Kategorie {1} (1 bis {2} oder ein Name wie length, Länge, "
                  "lunghezza)"}};
inline constexpr MessageText kNotInCategory{LanguageTexts{
    "{1} non è un'unità della categoria {2}{3}", "{1} is not a unit of category {2}{3}",
    "{1} ist keine Einheit der Kategorie {2}{3}"}};
inline constexpr MessageText kUnknownUnit{
    LanguageTexts{"unità sconosciuta {1}{2}", "unknown unit {1}{2}", "unbekannte Einheit {1}{2}"}};
// After a name that is no unit: up to three names near it.
inline constexpr MessageText kDidYouMean{
    LanguageTexts{"; forse intendevi {1}?", "; did you mean {1}?", "; meinten Sie {1}?"}};
// The last two items of a list of choices.
inline constexpr MessageText kOneOf{LanguageTexts{"{1} o {2}", "{1} or {2}", "{1} oder {2}"}};
inline constexpr MessageText kNoCategoryHasBoth{
    LanguageTexts{"nessuna categoria ha sia {1} sia {2}", "no category has both {1} and {2}",
                  "keine Kategorie hat sowohl {1} als auch {2}"}};
inline constexpr MessageText kNoCategoryHasAll{
    LanguageTexts{"nessuna categoria ha tutte le unità {1}", "no category has all of {1}",
                  "keine Kategorie hat alle Einheiten {1}"}};
inline constexpr MessageText kPairInSeveralCategories{
    LanguageTexts{"{1} e {2} sono unità di più categorie: {3}; sceglierne una con --category",
                  "{1} and {2} are units of several categories: {3}; choose one with --category",
                  "{1} und {2} sind Einheiten mehrerer Kategorien: {3}; wählen Sie eine mit "
                  "--category"}};
inline constexpr MessageText kUnitsInSeveralCategories{
    LanguageTexts{"le unità sono unità di più categorie: {1}; sceglierne una con --category",
                  "the units are units of several categories: {1}; choose one with --category",
                  "die Einheiten sind Einheiten mehrerer Kategorien: {1}; wählen Sie eine mit "
                  "--category"}};

// Values and results.
inline constexpr MessageText kMalformedNumber{
    LanguageTexts{"numero malformato {1}", "malformed number {1}", "fehlerhafte Zahl {1}"}};
inline constexpr MessageText kResultTooLarge{LanguageTexts{"risultato troppo grande per un double",
                                                           "result too large for a double",
                                                           "Ergebnis zu groß für ein double"}};
// A number beyond what the number systems convert: the result display's own text.
inline constexpr MessageText kValueTooLarge{i18n::kTestoEccesso.text};
inline constexpr MessageText kNoPositiveWholeNumber{
    LanguageTexts{"nessun numero intero positivo in {1}", "no positive whole number in {1}",
                  "keine positive ganze Zahl in {1}"}};
// The digits of a number system; {1} or {2} is the system, as kDigitSystems names it.
inline constexpr MessageText kNoDigits{LanguageTexts{
    "nessuna cifra del {1} in ''", "no {1} digits in ''", "keine Ziffern im {1} in ''"}};
inline constexpr MessageText kNoFraction{LanguageTexts{
    "un valore del {1} non ha parte frazionaria: {2}", "a {1} value has no fraction: {2}",
    "ein Wert im {1} hat keine Nachkommastellen: {2}"}};
inline constexpr MessageText kNotADigit{LanguageTexts{
    "{1} non è una cifra del {2}", "{1} is not a {2} digit", "{1} ist keine Ziffer im {2}"}};
inline constexpr MessageText kCompareNumberSystems{
    LanguageTexts{"--compare non ha una tabella da confrontare per i sistemi numerici",
                  "--compare has no table to compare for the number systems",
                  "--compare hat für die Zahlensysteme keine Tabelle zum Vergleichen"}};

// Quantities as people write them; {2} is what the grammar found wrong, below.
inline constexpr MessageText kMalformedQuantity{
    LanguageTexts{"quantità malformata {1}: {2} in {3}", "malformed quantity {1}: {2} at {3}",
                  "fehlerhafte Menge {1}: {2} bei {3}"}};
inline constexpr MessageText kMalformedQuantityAtTheEnd{
    LanguageTexts{"quantità malformata {1}: {2} alla fine",
                  "malformed quantity {1}: {2} at the end", "fehlerhafte Menge {1}: {2} am Ende"}};
inline constexpr MessageText kNumberExpected{
    LanguageTexts{"atteso un numero", "a number expected", "Zahl erwartet"}};
inline constexpr MessageText kUnitNameExpected{
    LanguageTexts{"atteso il nome di un'unità", "a unit name expected", "Einheitenname erwartet"}};
inline constexpr MessageText kDenominatorMissing{LanguageTexts{
    "manca il denominatore della frazione dopo '/'", "a fraction needs its denominator after '/'",
    "dem Bruch fehlt der Nenner nach '/'"}};
inline constexpr MessageText kFractionTooLong{
    LanguageTexts{"una frazione ha al massimo {1} cifre sopra e sotto",
                  "a fraction has at most {1} digits above and below",
                  "ein Bruch hat höchstens {1} Ziffern über und unter dem Strich"}};
inline constexpr MessageText kZeroDenominator{
    LanguageTexts{"una frazione non può avere 0 sotto", "a fraction cannot have 0 below",
                  "ein Bruch kann nicht 0 im Nenner haben"}};
inline constexpr MessageText kTooManyAmounts{
    LanguageTexts{"al massimo {1} quantità", "at most {1} amounts", "höchstens {1} Beträge"}};
inline constexpr MessageText kSumOfTemperatures{
    LanguageTexts{"una somma di temperature o un elenco di scale non ha senso; indicarne una sola",
                  "a sum of temperatures or a list of scales has no meaning; give one of each",
                  "eine Summe von Temperaturen oder eine Liste von Skalen ergibt keinen Sinn; "
                  "geben Sie je eine an"}};

// The units listing: after the definition of a unit of liquid or of dry capacity with a name
// that the other capacity has too.
inline constexpr MessageText kSharedNameMeansThisUnit{LanguageTexts{
    "; un nome in comune con la capacità per aridi indica questa unità, salvo che l'altra unità "
    "o --category decida altrimenti",
    "; a name it shares with dry capacity means this unit unless the other unit or --category "
    "decides otherwise",
    "; ein Name, den sie mit den Trockenmaßen teilt, meint diese Einheit, wenn nicht die andere "
    "Einheit oder --category anders entscheidet"}};
inline constexpr MessageText kSharedNameMeansTheOther{LanguageTexts{
    "; un nome in comune con la capacità per liquidi indica l'unità per liquidi, salvo che "
    "l'altra unità o --category decida altrimenti",
    "; a name it shares with liquid capacity means the liquid unit unless the other unit or "
    "--category decides otherwise",
    "; ein Name, den sie mit den Flüssigkeitsmaßen teilt, meint das Flüssigkeitsmaß, wenn nicht "
    "die andere Einheit oder --category anders entscheidet"}};

// The batch's lines.
inline constexpr MessageText kOneFieldFound{
    LanguageTexts{"attesi CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO, trovato {1} campo",
                  "CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, found {1} field",
                  "CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO erwartet, {1} Feld gefunden"}};
inline constexpr MessageText kFieldsFound{
    LanguageTexts{"attesi CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO, trovati {1} campi",
                  "CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, found {1} fields",
                  "CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO erwartet, {1} Felder gefunden"}};
inline constexpr MessageText kLineTooLong{
    LanguageTexts{"più lunga di {1} byte", "longer than {1} bytes", "länger als {1} Bytes"}};

// Standard input and output.
inline constexpr MessageText kOutputNotWritten{
    LanguageTexts{"impossibile scrivere l'output", "the output could not be written",
                  "die Ausgabe konnte nicht geschrieben werden"}};
inline constexpr MessageText kStdinNotRead{LanguageTexts{"impossibile leggere lo stdin",
                                                         "stdin could not be read",
                                                         "stdin konnte nicht gelesen werden"}};
inline constexpr MessageText kStdinNotReadBecause{
    LanguageTexts{"impossibile leggere lo stdin: {1}", "stdin could not be read: {1}",
                  "stdin konnte nicht gelesen werden: {1}"}};
inline constexpr MessageText kStdinClosed{
    LanguageTexts{"lo stdin è chiuso", "stdin is closed", "stdin ist geschlossen"}};
inline constexpr MessageText kStdinIsADirectory{
    LanguageTexts{"lo stdin è una cartella", "stdin is a directory", "stdin ist ein Verzeichnis"}};

}  // namespace vantile::cli::messages
