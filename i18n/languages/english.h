/*
 * Holds the English text of every window control, accessible name and description, unit name and
 * vantile-cli message, each under the key the other languages use, and the English row of the
 * language table. language.h puts kEnglish into kLanguages, and texts(key) there searches every
 * row's texts at compile time, so a key that is missing here stops the build where it is used. The
 * static_assert in language.cpp also requires this table to hold as many entries as the first
 * language's, each key once and each one found there. The cli entries keep "{1}" to "{9}" and the
 * usage text's braced words for the code that fills them in.
 */
#pragma once

#include "i18n/language_row.h"

namespace vantile::i18n {

// English: its row of the language table (language.h), and every text of the program's windows and
// every unit name in it, by key.
inline constexpr Translation kEnglishTexts[] = {
    // The converter window.
    {"Guida", "&Help"},
    {"esci", "&Exit"},
    {"chs", "chs"},
    {"Option3(0)", "&Lenght"},
    {"Option3(1)", "&Area"},
    {"Option3(2)", "&Volume (solid)"},
    {"Option3(3)", "Capacity (&fluid)"},
    {"Option3(4)", "&Capacity (dry)"},
    {"Option3(5)", "Ma&ss"},
    {"Option3(6)", "Spee&d"},
    {"Option3(7)", "&Temperature"},
    {"Option3(8)", "&Work"},
    {"Option3(9)", "&Power"},
    {"Option3(10)", "P&ressure"},
    {"Option3(11)", "&Numbers"},
    {"Label1", "From:"},
    {"Frame1", "From"},
    {"Frame2", "To"},
    {"Label2", "To:"},
    {"calcola", "compute"},
    {"copia", "Copy"},
    {"incolla", "Paste"},
    {"piano", "Always on top"},
    {"tastiera", "&Keyboard"},
    {"suono", "So&und"},
    {"ingombro", "Minimi&ze"},
    {"calcolatrice", "Calc&ulator"},
    {"suo", "Predefined sound of &Windows"},
    {"suo1", "&Special sound"},
    {"suo2", "Sound &off"},
    // The converter window's other texts.
    {"clx", "Clx"},
    {"testo_invito", "introduce number"},
    {"testo_eccesso", "value too large"},
    {"lingua_non_salvata", "The language could not be saved: "},
    {"suono_non_salvato", "The sound setting could not be saved: "},
    {"impostazioni_non_lette", "The settings could not be read; the defaults are used: "},
    // The notes window's dialogs and messages.
    {"Form7", "Load"},
    {"carica", "LOAD"},
    {"Form8", "Save"},
    {"salva", "SAVE"},
    {"annulla", "CANCEL"},
    {"drive", "Put a diskette into floppy"},
    {"folder", "Cannot open the folder"},
    {"overwrite", "The file exists.\r\n Will yoy overwrite it?"},
    {"yes", "&Yes"},
    {"no", "&No"},
    {"leftover_backup", "A save of this file was cut off:"},
    {"put_back", "Put back the text the file had before?"},
    {"discard", "The notes hold text that has not been saved.\r\nSave it before closing?"},
    {"discard_save", "&Save..."},
    {"discard_discard", "&Don't save"},
    {"discard_back", "&Cancel"},
    // What assistive technology reads.
    {"Form28.Tipo.name", "Category"},
    {"Form28.Tipo.description", "Quantity to convert"},
    {"Form28.Mis1.name", "Source unit"},
    {"Form28.Mis1.description", "Digits typed here go to the value"},
    {"Form28.Mis2.name", "Target unit"},
    {"Form28.Mis2.description", "Digits typed here go to the value"},
    {"Form28.Label3.name", "Chosen source unit"},
    {"Form28.Label4.name", "Chosen target unit"},
    {"Form28.num_da.name", "Value to convert"},
    {"Form28.num_da.description", "The value entered on the keypad or the keyboard"},
    {"Form28.Num_a.name", "Result"},
    {"Form28.Num_a.description", "The value converted to the target unit"},
    {"Form28.CancUno.name", "Delete the last digit"},
    {"Form28.CancUno.description", "Backspace key"},
    {"Form28.incolla.description", "Pastes a value from the clipboard. Keys p or i"},
    {"Form28.dec.name", "Decimals"},
    {"Form28.dec.description", "Then a digit from 0 to 9: the number of decimals shown"},
    {"Form28.Command1(10).name", "Decimal point"},
    {"Form28.Command1(10).description", "Full stop key"},
    {"Form28.hex_digit_key.description", "Hexadecimal digit"},

    {"Form28.chs.description", "Change sign, temperatures only. Key s"},
    {"Form28.x_y.name", "Swap the units"},
    {"Form28.x_y.description", "Swaps source and target unit and computes again. Key x"},
    {"Form28.clx.name", "Clear all"},
    {"Form28.clx.description", "Clears value and result. Delete key"},
    {"Form28.calcola.description", "Converts the value. Keys c, Enter or space"},
    {"Form28.copia.description", "Copies the result to the clipboard. Key o"},
    {"Form28.esci.description", "Closes the program. Escape key"},
    {"Form32.Command1.description", "Closes the key list"},
    {"Form32.Command2.name", "Shrink or restore"},
    {"Form32.Command2.description",
     "Shrinks the window to its caption and buttons, or gives it back its full height"},
    {"Form32.key_list.name", "Keys"},
    {"Form32.key_list.description", "Each line: a function and the key that runs it"},

    {"Form15.ok.name", "OK"},
    {"Form15.ok.description", "Closes this window"},
    {"Form3.Note.name", "Notes"},
    {"Form3.Note.description", "Free text, kept only when saved with Salva of the MENU"},
    {"file_dialog.Drive1.name", "Drive"},
    {"file_dialog.Dir1.name", "Folders"},
    {"file_dialog.Dir1.description", "Double-click or Enter opens the folder"},
    {"file_dialog.File1.name", "Files"},
    {"file_dialog.File1.description", "A click chooses the file, a double-click loads or saves it"},
    {"file_dialog.Text1.name", "File name"},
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
    {"length.london_mile", "english Mile (London)"},
    {"length.international_nautical_mile", "international nautical Mile"},
    {"length.geographic_mile", "geographic Mile (nautical, knot)"},
    {"length.english_nautical_mile", "english nautical Mile (knot)"},
    {"length.league", "League"},
    {"length.nautical_league", "nautical League"},
    {"length.fermi", "Fermi"},
    {"length.angstrom", "Angstrom"},
    {"length.nanometer", "Nanometer"},
    {"length.micrometer", "Micrometer"},
    {"length.millimeter", "Millimeter"},
    {"length.centimeter", "Centimeter"},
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
    {"area.are", "Are"},
    {"area.campo_padovano", "Campo padovano"},
    {"area.campo_veneziano", "Campo veneziano"},
    {"area.hectare", "Hectares"},
    {"area.square_centimeter", "square centimeter"},
    {"area.square_meter", "square meter"},
    {"area.square_kilometer", "square kilometer"},
    // The units of volume (solid).
    {"volume.cubic_inch", "cubic Inch"},
    {"volume.cubic_foot", "cubic Foot"},
    {"volume.cubic_yard", "cubic Yard"},
    {"volume.register_ton", "Register-ton (tonnage)"},
    {"volume.cubic_centimeter", "cubic centimeter"},
    {"volume.cubic_meter", "cubic meter"},
    // The units of capacity (fluid).
    {"liquid.english_gill", "Gill (english)"},
    {"liquid.english_pint", "Pint (english)"},
    {"liquid.english_quart", "Quart (english)"},
    {"liquid.imperial_gallon", "Gallon (Imperial gallon)"},
    {"liquid.english_barrel", "Barrel (english)"},
    {"liquid.american_gill", "Gill (american)"},
    {"liquid.american_pint", "Pint (american)"},
    {"liquid.american_quart", "Quart (american)"},
    {"liquid.american_gallon", "Gallon (american)"},
    {"liquid.american_barrel", "Barrel (american)"},
    {"liquid.american_hogshead", "Hogshead (american)"},
    {"liquid.liter", "Liter"},
    {"liquid.hectoliter", "Hectoliter"},
    // The units of capacity (dry).
    {"dry.english_gill", "Gill (english)"},
    {"dry.english_pint", "Pint (english)"},
    {"dry.english_quart", "Quart (english)"},
    {"dry.imperial_gallon", "Gallon (Imperial gallon)"},
    {"dry.english_peck", "Peck (english)"},
    {"dry.english_bushel", "Bushel (english)"},
    {"dry.english_quarter", "Quarter (english)"},
    {"dry.last", "Last"},
    {"dry.american_pint", "Pint (american)"},
    {"dry.american_quart", "Quart (american)"},
    {"dry.american_peck", "Peck (american)"},
    {"dry.american_bushel", "Bushel (american)"},
    {"dry.liter", "Liter"},
    {"dry.hectoliter", "Hectoliter"},
    // The units of weight.
    {"weight.troy_grain", "Troygrain"},
    {"weight.dram", "Dram"},
    {"weight.troy_ounce", "Ounce troy"},
    {"weight.troy_pound", "Pound troy"},
    {"weight.ounce", "Ounce"},
    {"weight.pound", "Pound"},
    {"weight.stone", "Stone"},
    {"weight.english_quarter", "Quarter (english)"},
    {"weight.american_quarter", "Quarter (american)"},
    {"weight.english_hundredweight", "english Cwt (hundredweight)"},
    {"weight.american_hundredweight", "american Cwt (hundredweight)"},
    {"weight.short_ton", "short Ton (american)"},
    {"weight.long_ton", "(long) Ton (english)"},
    {"weight.gram", "Gram"},
    {"weight.kilogram", "Kilogram"},
    {"weight.quintal", "Quintal (metric)"},
    {"weight.metric_ton", "Tonn (metric)"},
    // The units of speed.
    {"speed.knot", "Knot"},
    {"speed.foot_per_second", "Foot per second"},
    {"speed.geographic_mile_per_hour", "Miles (geog.) per hour"},
    {"speed.statute_mile_per_hour", "Statute Miles per hour"},
    {"speed.mach", "Mach (sound)"},
    {"speed.light", "c (light)"},
    {"speed.meter_per_second", "Meter per second"},
    {"speed.kilometer_per_hour", "Kilometer per hour"},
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
    {"power.kcal_per_hour", "kcal/h"},
    // The units of pressure.
    {"pressure.kilogram_per_square_meter", "Kilogram / sq. meter"},
    {"pressure.kilogram_per_square_centimeter", "Kilogram / sq. centimeter"},
    {"pressure.pound_per_square_inch", "Pounds / sq. Inch"},
    {"pressure.pascal", "Pascal"},
    {"pressure.barye", "Dine/sq.centimeter (Barie)"},
    {"pressure.bar", "Bar"},
    {"pressure.millibar", "Millibar"},
    {"pressure.torr", "Torr"},
    {"pressure.physical_atmosphere", "physical Atmosphere (Atm)"},
    {"pressure.metric_atmosphere", "metric Atmosphere (At)"},
    // The units of number systems.
    {"number_systems.decimal", "decimal"},
    {"number_systems.hexadecimal", "hexadecimal"},
    {"number_systems.binary", "binary"},
    // vantile-cli: what it says besides its results ("{1}" to "{9}" stand for the message's
    // arguments), the number systems as its messages name them, and its usage text.
    {"cli.unknown_command", "unknown command {1}"},
    {"cli.unknown_option", "unknown option {1}"},
    {"cli.takes_no_value", "{1} takes no value"},
    {"cli.needs_a_value", "{1} needs a value"},
    {"cli.given_twice", "{1} given twice"},
    {"cli.unknown_language", "unknown language {1} ({2})"},
    {"cli.unknown_locale", "unknown locale {1}"},
    {"cli.exact_with_compare", "--exact and --compare cannot be used together"},
    {"cli.fraction_takes", "--fraction takes 2, 4, 8, 16, 32 or 64"},
    {"cli.decimals_takes", "--decimals takes 0 to 9"},
    {"cli.sig_takes", "--sig takes 1 to 17"},
    {"cli.repr_with_decimals", "--repr and --decimals cannot be used together"},
    {"cli.one_format_only", "--repr, --decimals, --sig and --fraction cannot be used together"},
    {"cli.batch_with_category", "--batch takes the category from each line, not --category"},
    {"cli.batch_with_arguments", "--batch reads its conversions from stdin"},
    {"cli.convert_takes", "convert takes VALUE FROM TO"},
    {"cli.units_takes", "units takes at most one CATEGORY"},
    {"cli.unknown_category",
     "unknown category {1} (1 to {2}, or a name such as length, Länge, lunghezza)"},
    {"cli.not_in_category", "{1} is not a unit of category {2}{3}"},
    {"cli.unknown_unit", "unknown unit {1}{2}"},
    {"cli.did_you_mean", "; did you mean {1}?"},
    {"cli.one_of", "{1} or {2}"},
    {"cli.no_category_has_both", "no category has both {1} and {2}"},
    {"cli.no_category_has_all", "no category has all of {1}"},
    {"cli.pair_in_several_categories",
     "{1} and {2} are units of several categories: {3}; choose one with --category"},
    {"cli.units_in_several_categories",
     "the units are units of several categories: {1}; choose one with --category"},
    {"cli.malformed_number", "malformed number {1}"},
    {"cli.result_too_large", "result too large for a double"},
    {"cli.no_positive_whole_number", "no positive whole number in {1}"},
    {"cli.no_digits", "no {1} digits in ''"},
    {"cli.no_fraction", "a {1} value has no fraction: {2}"},
    {"cli.not_a_digit", "{1} is not a {2} digit"},
    {"cli.compare_number_systems", "--compare has no table to compare for the number systems"},
    {"cli.malformed_quantity", "malformed quantity {1}: {2} at {3}"},
    {"cli.malformed_quantity_at_the_end", "malformed quantity {1}: {2} at the end"},
    {"cli.number_expected", "a number expected"},
    {"cli.unit_name_expected", "a unit name expected"},
    {"cli.denominator_missing", "a fraction needs its denominator after '/'"},
    {"cli.fraction_too_long", "a fraction has at most {1} digits above and below"},
    {"cli.zero_denominator", "a fraction cannot have 0 below"},
    {"cli.too_many_amounts", "at most {1} amounts"},
    {"cli.sum_of_temperatures",
     "a sum of temperatures or a list of scales has no meaning; give one of each"},
    {"cli.shared_name_means_this_unit",
     "; a name it shares with dry capacity means this unit unless the other unit or --category "
     "decides otherwise"},
    {"cli.shared_name_means_the_other",
     "; a name it shares with liquid capacity means the liquid unit unless the other unit or "
     "--category decides otherwise"},
    {"cli.one_field_found", "CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, found {1} field"},
    {"cli.fields_found", "CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, found {1} fields"},
    {"cli.line_too_long", "longer than {1} bytes"},
    {"cli.output_not_written", "the output could not be written"},
    {"cli.stdin_not_read", "stdin could not be read"},
    {"cli.stdin_not_read_because", "stdin could not be read: {1}"},
    {"cli.stdin_closed", "stdin is closed"},
    {"cli.stdin_is_a_directory", "stdin is a directory"},
    {"cli.decimal_system", "decimal"},
    {"cli.hexadecimal_system", "hexadecimal"},
    {"cli.binary_system", "binary"},
    // "{languages}" stands for the language codes, "{last category}" for the number of the
    // last category, "{session lines}" for the session's lines. Options, commands and words
    // in capitals are typed as they are in every language.
    {"cli.usage", R"(usage: vantile-cli COMMAND [OPTIONS]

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
)"},
};

// The English row. `language` must be Language::english, because rows_in_language_order requires
// row 1 of kLanguages to carry enum value 1. language_of("en") returns this row's language, so a
// changed code changes what the settings and vantile-cli accept. With `key_list` set to English,
// the keyboard-help window shows the English list. `texts` takes its length from the array above.
// The button layout gives Option3 a width of 1560 twips, and places options 4 to 7 at left 1800
// with width 1575; a width of 0 would keep the current width.
inline constexpr LanguageRow kEnglish{
    .language = Language::english,
    .code = "en",
    .help_document = "vant_en.html",
    .key_list = Language::english,
    .texts = kEnglishTexts,
    .category_buttons = {1560, 1800, 1575},
};

}  // namespace vantile::i18n
