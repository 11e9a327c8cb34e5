#pragma once

#include "i18n/language_row.h"

namespace vantile::i18n {

// Italian: its row of the language table (language.h), and every text of the program's windows and
// every unit name in it, by key.
inline constexpr Translation kItalianTexts[] = {
    // The converter window.
    {"Guida", "&Guida"},
    {"esci", "&Esci"},
    {"chs", "cas"},
    {"Option3(0)", "&Lunghezza"},
    {"Option3(1)", "&Area"},
    {"Option3(2)", "&Volume solidi"},
    {"Option3(3)", "Capacità li&quidi"},
    {"Option3(4)", "&Capacità aridi"},
    {"Option3(5)", "&Peso"},
    {"Option3(6)", "Vel&ocità"},
    {"Option3(7)", "&Temperatura"},
    {"Option3(8)", "&Lavoro"},
    {"Option3(9)", "Poten&za"},
    {"Option3(10)", "Pre&ssione"},
    {"Option3(11)", "&Numeri"},
    {"Label1", "Da:"},
    {"Frame1", "Da"},
    {"Frame2", "A"},
    {"Label2", "A:"},
    {"calcola", "calcola"},
    {"copia", "copia"},
    {"incolla", "incolla"},
    {"piano", "Sempre in primo piano"},
    {"tastiera", "&Tastiera"},
    {"suono", "S&uono"},
    {"ingombro", "&Ingombro"},
    {"calcolatrice", "Calc&olatrice"},
    {"suo", "Suono predefinito di &Windows"},
    {"suo1", "Suono &proprio"},
    {"suo2", "&Nessun suono"},
    // The converter window's other texts.
    {"clx", "Can"},
    {"testo_invito", "immetti numero"},
    {"testo_eccesso", "valore troppo elevato"},
    {"lingua_non_salvata", "Impossibile salvare la lingua: "},
    {"suono_non_salvato", "Impossibile salvare l'impostazione del suono: "},
    {"impostazioni_non_lette",
     "Impossibile leggere le impostazioni, si usano quelle predefinite: "},
    // The notes window's dialogs and messages.
    {"Form7", "Carica"},
    {"carica", "CARICA"},
    {"Form8", "Salva"},
    {"salva", "SALVA"},
    {"annulla", "ANNULLA"},
    {"drive", "Inserire dischetto nel floppy"},
    {"folder", "Impossibile aprire la cartella"},
    {"overwrite", "Il file esiste.\r\nVuoi sovrascriverlo?"},
    {"yes", "&Sì"},
    {"no", "&No"},
    {"leftover_backup", "Il salvataggio di questo file si è interrotto:"},
    {"put_back", "Ripristinare il testo che il file aveva prima?"},
    {"discard", "Le note contengono testo non salvato.\r\nSalvarlo prima di chiudere?"},
    {"discard_save", "&Salva..."},
    {"discard_discard", "&Non salvare"},
    {"discard_back", "&Annulla"},
    // What assistive technology reads.
    {"Form28.Tipo.name", "Categoria"},
    {"Form28.Tipo.description", "Grandezza da convertire"},
    {"Form28.Mis1.name", "Unità di partenza"},
    {"Form28.Mis1.description", "Le cifre digitate qui vanno al valore"},
    {"Form28.Mis2.name", "Unità di arrivo"},
    {"Form28.Mis2.description", "Le cifre digitate qui vanno al valore"},
    {"Form28.Label3.name", "Unità di partenza scelta"},
    {"Form28.Label4.name", "Unità di arrivo scelta"},
    {"Form28.num_da.name", "Valore da convertire"},
    {"Form28.num_da.description", "Il valore immesso con il tastierino o con la tastiera"},
    {"Form28.Num_a.name", "Risultato"},
    {"Form28.Num_a.description", "Il valore convertito nell'unità di arrivo"},
    {"Form28.CancUno.name", "Cancella l'ultima cifra"},
    {"Form28.CancUno.description", "Tasto Backspace"},
    {"Form28.incolla.description", "Incolla un valore dagli appunti. Tasti i o p"},
    {"Form28.dec.name", "Decimali"},
    {"Form28.dec.description", "Poi una cifra da 0 a 9: il numero di decimali mostrati"},
    {"Form28.Command1(10).name", "Virgola decimale"},
    {"Form28.Command1(10).description", "Tasto punto"},
    {"Form28.hex_digit_key.description", "Cifra esadecimale"},

    {"Form28.chs.description", "Cambia segno, solo per le temperature. Tasto s"},
    {"Form28.x_y.name", "Scambia le unità"},
    {"Form28.x_y.description", "Scambia unità di partenza e di arrivo e ricalcola. Tasto x"},
    {"Form28.clx.name", "Cancella tutto"},
    {"Form28.clx.description", "Cancella valore e risultato. Tasto Canc"},
    {"Form28.calcola.description", "Converte il valore. Tasti c, Invio o spazio"},
    {"Form28.copia.description", "Copia il risultato negli appunti. Tasto o"},
    {"Form28.esci.description", "Chiude il programma. Tasto Esc"},
    {"Form32.Command1.description", "Chiude l'elenco dei tasti"},
    {"Form32.Command2.name", "Riduci o ripristina"},
    {"Form32.Command2.description",
     "Riduce la finestra alla barra del titolo e ai pulsanti, o le rende l'altezza intera"},
    {"Form32.key_list.name", "Tasti"},
    {"Form32.key_list.description", "Ogni riga: una funzione e il tasto che la esegue"},

    {"Form15.ok.name", "OK"},
    {"Form15.ok.description", "Chiude questa finestra"},
    {"Form3.Note.name", "Note"},
    {"Form3.Note.description", "Testo libero, conservato solo se salvato con Salva del MENU"},
    {"file_dialog.Drive1.name", "Unità"},
    {"file_dialog.Dir1.name", "Cartelle"},
    {"file_dialog.Dir1.description", "Doppio clic o Invio apre la cartella"},
    {"file_dialog.File1.name", "File"},
    {"file_dialog.File1.description",
     "Un clic sceglie il file, un doppio clic lo carica o lo salva"},
    {"file_dialog.Text1.name", "Nome del file"},
    // The units of length.
    {"length.line", "Line"},
    {"length.inch", "Pollice"},
    {"length.foot", "Foot (Piede)"},
    {"length.yard", "Yard (Yarda)"},
    {"length.fathom", "Fathom (Braccio)"},
    {"length.rod", "Rod, Pole, Perch (Pertica)"},
    {"length.chain", "Chain (Catena)"},
    {"length.furlong", "Furlong"},
    {"length.statute_mile", "Statute Mile (Miglio Terrestre)"},
    {"length.london_mile", "Miglio inglese (Londra)"},
    {"length.international_nautical_mile", "Miglio marino internazionale"},
    {"length.geographic_mile", "Miglio geografico (nautico, nodo)"},
    {"length.english_nautical_mile", "Miglio nautico inglese, nodo (knot)"},
    {"length.league", "Lega"},
    {"length.nautical_league", "Nautical League (Lega marina)"},
    {"length.fermi", "Fermi"},
    {"length.angstrom", "Angstrom"},
    {"length.nanometer", "Nano"},
    {"length.micrometer", "Micro"},
    {"length.millimeter", "Millimetro"},
    {"length.centimeter", "Centimetro"},
    {"length.meter", "Metro"},
    {"length.kilometer", "Chilometro"},
    // The units of area.
    {"area.square_inch", "Pollici quadrati"},
    {"area.square_foot", "Piedi quadrati"},
    {"area.square_yard", "Yarde quadrate"},
    {"area.square_rod", "Rod (Pole, Perch) quadrato"},
    {"area.rood", "Rood"},
    {"area.acre", "Acri"},
    {"area.square_mile", "Miglia quadrate"},
    {"area.are", "Are"},
    {"area.campo_padovano", "Campo padovano"},
    {"area.campo_veneziano", "Campo veneziano"},
    {"area.hectare", "Ettari"},
    {"area.square_centimeter", "cm quadrati"},
    {"area.square_meter", "metri quadrati"},
    {"area.square_kilometer", "Chilometri quadrati"},
    // The units of volume (solid).
    {"volume.cubic_inch", "Pollice cubo"},
    {"volume.cubic_foot", "Piede cubo"},
    {"volume.cubic_yard", "Yarda cubica"},
    {"volume.register_ton", "Register-ton (stazza navi)"},
    {"volume.cubic_centimeter", "centimetro cubico"},
    {"volume.cubic_meter", "metro cubico"},
    // The units of capacity (fluid).
    {"liquid.english_gill", "Gill (inglese)"},
    {"liquid.english_pint", "Pinta (inglese)"},
    {"liquid.english_quart", "Quarto (inglese)"},
    {"liquid.imperial_gallon", "Gallone inglese (Imperial gallon)"},
    {"liquid.english_barrel", "Barile (inglese)"},
    {"liquid.american_gill", "Gill (americano)"},
    {"liquid.american_pint", "Pinta (americana)"},
    {"liquid.american_quart", "Quarto (americano)"},
    {"liquid.american_gallon", "Gallone (americano)"},
    {"liquid.american_barrel", "Barile (americano)"},
    {"liquid.american_hogshead", "Hogshead (americano)"},
    {"liquid.liter", "Litro"},
    {"liquid.hectoliter", "Ettolitro"},
    // The units of capacity (dry).
    {"dry.english_gill", "Gill (inglese)"},
    {"dry.english_pint", "Pinta (inglese)"},
    {"dry.english_quart", "Quarto (inglese)"},
    {"dry.imperial_gallon", "Gallone (Imperial gallon)"},
    {"dry.english_peck", "Peck (inglese)"},
    {"dry.english_bushel", "Staio (Bushel inglese)"},
    {"dry.english_quarter", "Quarter (inglese)"},
    {"dry.last", "Last"},
    {"dry.american_pint", "Pinta (americana)"},
    {"dry.american_quart", "Quarto (americano)"},
    {"dry.american_peck", "Peck (americano)"},
    {"dry.american_bushel", "Staio (Bushel americano)"},
    {"dry.liter", "Litro"},
    {"dry.hectoliter", "Ettolitro"},
    // The units of weight.
    {"weight.troy_grain", "Troygrain (per preziosi)"},
    {"weight.dram", "Dramma"},
    {"weight.troy_ounce", "Oncia troy"},
    {"weight.troy_pound", "Libbra troy"},
    {"weight.ounce", "Oncia"},
    {"weight.pound", "Libbra"},
    {"weight.stone", "Stone"},
    {"weight.english_quarter", "Quarter (inglese)"},
    {"weight.american_quarter", "Quarter (americano)"},
    {"weight.english_hundredweight", "Cwt (Centale o quintale inglese)"},
    {"weight.american_hundredweight", "Cwt (Centale o quintale americano)"},
    {"weight.short_ton", "Tonnellata corta (americana)"},
    {"weight.long_ton", "Tonnellata lunga (inglese)"},
    {"weight.gram", "Grammo"},
    {"weight.kilogram", "Chilogrammo"},
    {"weight.quintal", "Quintale (metrico)"},
    {"weight.metric_ton", "Tonnellata"},
    // The units of speed.
    {"speed.knot", "Nodo"},
    {"speed.foot_per_second", "Piedi al secondo"},
    {"speed.geographic_mile_per_hour", "Miglia geo. all'ora"},
    {"speed.statute_mile_per_hour", "Miglia terrestri all'ora"},
    {"speed.mach", "Mach (suono)"},
    {"speed.light", "c (luce)"},
    {"speed.meter_per_second", "Metri/s"},
    {"speed.kilometer_per_hour", "Chilometri/h"},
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
    {"power.kgm_per_second", "Kgm/s"},
    {"power.cv", "CV"},
    {"power.hp", "HP"},
    {"power.kcal_per_hour", "kcal/ora"},
    // The units of pressure.
    {"pressure.kilogram_per_square_meter", "Chilogrammi su metro quadro"},
    {"pressure.kilogram_per_square_centimeter", "Chilogrammi su centimetro quadro"},
    {"pressure.pound_per_square_inch", "Pounds / sq.Inch (Libbra/Pollice quadrato)"},
    {"pressure.pascal", "Pascal"},
    {"pressure.barye", "Dine/centimetro quadrato (Barie)"},
    {"pressure.bar", "Bar"},
    {"pressure.millibar", "Millibar"},
    {"pressure.torr", "Torr"},
    {"pressure.physical_atmosphere", "Atmosfera fisica (Atm)"},
    {"pressure.metric_atmosphere", "Atmosfera metrica (At)"},
    // The units of number systems.
    {"number_systems.decimal", "decimali"},
    {"number_systems.hexadecimal", "esadecimali"},
    {"number_systems.binary", "binari"},
    // vantile-cli: what it says besides its results ("{1}" to "{9}" stand for the message's
    // arguments), the number systems as its messages name them, and its usage text.
    {"cli.unknown_command", "comando sconosciuto {1}"},
    {"cli.unknown_option", "opzione sconosciuta {1}"},
    {"cli.takes_no_value", "{1} non prende valori"},
    {"cli.needs_a_value", "{1} richiede un valore"},
    {"cli.given_twice", "{1} dato due volte"},
    {"cli.unknown_language", "lingua sconosciuta {1} ({2})"},
    {"cli.unknown_locale", "locale sconosciuto {1}"},
    {"cli.exact_with_compare", "--exact e --compare non si possono usare insieme"},
    {"cli.fraction_takes", "--fraction vuole 2, 4, 8, 16, 32 o 64"},
    {"cli.decimals_takes", "--decimals vuole da 0 a 9"},
    {"cli.sig_takes", "--sig vuole da 1 a 17"},
    {"cli.repr_with_decimals", "--repr e --decimals non si possono usare insieme"},
    {"cli.one_format_only", "--repr, --decimals, --sig e --fraction non si possono usare insieme"},
    {"cli.batch_with_category", "--batch prende la categoria da ogni riga, non da --category"},
    {"cli.batch_with_arguments", "--batch legge le sue conversioni dallo stdin"},
    {"cli.convert_takes", "convert vuole VALUE FROM TO"},
    {"cli.units_takes", "units vuole al massimo una CATEGORY"},
    {"cli.unknown_category",
     "categoria sconosciuta {1} (da 1 a {2}, o un nome come length, Länge, lunghezza)"},
    {"cli.not_in_category", "{1} non è un'unità della categoria {2}{3}"},
    {"cli.unknown_unit", "unità sconosciuta {1}{2}"},
    {"cli.did_you_mean", "; forse intendevi {1}?"},
    {"cli.one_of", "{1} o {2}"},
    {"cli.no_category_has_both", "nessuna categoria ha sia {1} sia {2}"},
    {"cli.no_category_has_all", "nessuna categoria ha tutte le unità {1}"},
    {"cli.pair_in_several_categories",
     "{1} e {2} sono unità di più categorie: {3}; sceglierne una con --category"},
    {"cli.units_in_several_categories",
     "le unità sono unità di più categorie: {1}; sceglierne una con --category"},
    {"cli.malformed_number", "numero malformato {1}"},
    {"cli.result_too_large", "risultato troppo grande per un double"},
    {"cli.no_positive_whole_number", "nessun numero intero positivo in {1}"},
    {"cli.no_digits", "nessuna cifra del {1} in ''"},
    {"cli.no_fraction", "un valore del {1} non ha parte frazionaria: {2}"},
    {"cli.not_a_digit", "{1} non è una cifra del {2}"},
    {"cli.compare_number_systems",
     "--compare non ha una tabella da confrontare per i sistemi numerici"},
    {"cli.malformed_quantity", "quantità malformata {1}: {2} in {3}"},
    {"cli.malformed_quantity_at_the_end", "quantità malformata {1}: {2} alla fine"},
    {"cli.number_expected", "atteso un numero"},
    {"cli.unit_name_expected", "atteso il nome di un'unità"},
    {"cli.denominator_missing", "manca il denominatore della frazione dopo '/'"},
    {"cli.fraction_too_long", "una frazione ha al massimo {1} cifre sopra e sotto"},
    {"cli.zero_denominator", "una frazione non può avere 0 sotto"},
    {"cli.too_many_amounts", "al massimo {1} quantità"},
    {"cli.sum_of_temperatures",
     "una somma di temperature o un elenco di scale non ha senso; indicarne una sola"},
    {"cli.shared_name_means_this_unit",
     "; un nome in comune con la capacità per aridi indica questa unità, salvo che l'altra unità o "
     "--category decida altrimenti"},
    {"cli.shared_name_means_the_other",
     "; un nome in comune con la capacità per liquidi indica l'unità per liquidi, salvo che "
     "l'altra unità o --category decida altrimenti"},
    {"cli.one_field_found", "attesi CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO, trovato {1} campo"},
    {"cli.fields_found", "attesi CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO, trovati {1} campi"},
    {"cli.line_too_long", "più lunga di {1} byte"},
    {"cli.output_not_written", "impossibile scrivere l'output"},
    {"cli.stdin_not_read", "impossibile leggere lo stdin"},
    {"cli.stdin_not_read_because", "impossibile leggere lo stdin: {1}"},
    {"cli.stdin_closed", "lo stdin è chiuso"},
    {"cli.stdin_is_a_directory", "lo stdin è una cartella"},
    {"cli.decimal_system", "sistema decimale"},
    {"cli.hexadecimal_system", "sistema esadecimale"},
    {"cli.binary_system", "sistema binario"},
    // "{languages}" stands for the language codes, "{last category}" for the number of the
    // last category, "{session lines}" for the session's lines. Options, commands and words
    // in capitals are typed as they are in every language.
    {"cli.usage", R"(uso: vantile-cli COMANDO [OPZIONI]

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
)"},
};

// Italian sets no width of its own for category button 3; it gets back the designed 1650, so that
// switching back from English or German restores the Italian window exactly.
inline constexpr LanguageRow kItalian{
    .language = Language::italian,
    .code = "it",
    .help_document = "vantile.html",
    .key_list = Language::italian,
    .texts = kItalianTexts,
    .category_buttons = {1650, 1800, 1575},
};

}  // namespace vantile::i18n
