/*
 * Holds the converter window's design as one constant table, one row per control and menu, and
 * answers lookups on it. A compile-time check proves that the table has exactly one row per id,
 * each at the position index_of gives it, so design_of can index the table directly instead of
 * searching. form28_design hands out the whole table to a view that lays out every control, while
 * control_named searches it by design name. The table lives in static storage, so every returned
 * span and reference stays valid for the whole run.
 */
#include "core/form_design.h"

#include <iterator>
#include <stdexcept>
#include <string>

namespace vantile::core {
namespace {

using K = ControlKind;
using enum ControlId;

// clang-format off
constexpr ControlDesign kForm28[] = {
    {Tipo, "Tipo", K::frame, "", {0, 0, 4575, 1215}},
    {Option3_0, "Option3(0)", K::option_button, "&Lunghezza", {120, 120, 1215, 255}, true, Tipo},
    {Option3_1, "Option3(1)", K::option_button, "&Area", {120, 360, 1095, 255}, true, Tipo},
    {Option3_2, "Option3(2)", K::option_button, "&Volume solidi", {120, 600, 1455, 255}, true, Tipo},
    {Option3_3, "Option3(3)", K::option_button, "Capacità &liquidi", {120, 840, 1650, 255}, true, Tipo},
    {Option3_4, "Option3(4)", K::option_button, "&Capacità aridi", {1800, 120, 1575, 255}, true, Tipo},
    {Option3_5, "Option3(5)", K::option_button, "&Peso", {1800, 360, 1575, 255}, true, Tipo},
    {Option3_6, "Option3(6)", K::option_button, "V&elocità", {1800, 600, 1575, 255}, true, Tipo},
    {Option3_7, "Option3(7)", K::option_button, "&Temperatura", {1800, 840, 1335, 255}, true, Tipo},
    {Option3_8, "Option3(8)", K::option_button, "Lavo&ro", {3400, 120, 975, 255}, true, Tipo},
    {Option3_9, "Option3(9)", K::option_button, "Poten&za", {3400, 360, 975, 255}, true, Tipo},
    {Option3_10, "Option3(10)", K::option_button, "Pre&ssione", {3400, 600, 1095, 255}, true, Tipo},
    {Option3_11, "Option3(11)", K::option_button, "&Numeri", {3400, 840, 1095, 255}, true, Tipo},
    {Frame1, "Frame1", K::frame, "Da", {0, 1200, 4575, 735}},
    {Mis1, "Mis1", K::unit_list, "", {240, 240, 4095, 315}, true, Frame1},
    {Label1, "Label1", K::label, "Da", {120, 2040, 0, 0}},
    {Label3, "Label3", K::label, "", {660, 2040, 0, 0}},
    {CancUno, "CancUno", K::button, "<---", {120, 2295, 400, 255}},
    {num_da, "num_da", K::input_display, "", {600, 2280, 2055, 255}},
    {incolla, "incolla", K::button, "incolla", {2880, 2280, 735, 285}},
    {dec, "dec", K::button, "Dec", {3840, 2280, 615, 285}},
    {Command1_0, "Command1(0)", K::button, "0", {360, 2760, 255, 255}},
    {Command1_1, "Command1(1)", K::button, "1", {720, 2760, 255, 255}},
    {Command1_2, "Command1(2)", K::button, "2", {1080, 2760, 255, 255}},
    {Command1_3, "Command1(3)", K::button, "3", {1440, 2760, 255, 255}},
    {Command1_4, "Command1(4)", K::button, "4", {1800, 2760, 255, 255}},
    {Command1_5, "Command1(5)", K::button, "5", {2160, 2760, 255, 255}},
    {Command1_6, "Command1(6)", K::button, "6", {2520, 2760, 255, 255}},
    {Command1_7, "Command1(7)", K::button, "7", {2880, 2760, 255, 255}},
    {Command1_8, "Command1(8)", K::button, "8", {3240, 2760, 255, 255}},
    {Command1_9, "Command1(9)", K::button, "9", {3600, 2760, 255, 255}},
    {Command1_10, "Command1(10)", K::button, ",", {4200, 2760, 255, 255}},
    {Command1_11, "Command1(11)", K::button, "A", {360, 3120, 255, 255}, false},
    {Command1_12, "Command1(12)", K::button, "B", {720, 3120, 255, 255}, false},
    {Command1_13, "Command1(13)", K::button, "C", {1080, 3120, 255, 255}, false},
    {Command1_14, "Command1(14)", K::button, "D", {1440, 3120, 255, 255}, false},
    {Command1_15, "Command1(15)", K::button, "E", {1800, 3120, 255, 255}, false},
    {Command1_16, "Command1(16)", K::button, "F", {2160, 3120, 255, 255}, false},
    {chs, "chs", K::button, "CaS", {2500, 3120, 495, 255}, false},
    {x_y, "x_y", K::button, "x-y", {3050, 3120, 735, 255}},
    {clx, "clx", K::button, "Can", {3840, 3120, 615, 255}},
    {Frame2, "Frame2", K::frame, "A", {0, 3360, 4575, 735}},
    {Mis2, "Mis2", K::unit_list, "", {240, 240, 4095, 315}, true, Frame2},
    {Label2, "Label2", K::label, "A", {120, 4160, 0, 0}},
    {Label4, "Label4", K::label, "", {400, 4160, 0, 0}},
    {Num_a, "Num_a", K::result_display, "", {360, 4440, 1935, 255}},
    {calcola, "calcola", K::button, "calcola", {2640, 4440, 975, 285}},
    {copia, "copia", K::button, "copia", {3720, 4440, 735, 290}},
    {esci, "esci", K::button, "exit", {3120, 4800, 975, 290}},
    {MENU, "MENU", K::menu, "&MENU", {}},
    {lingua, "lingua", K::menu, "&Lingua, Language, Sprache", {}, true, MENU},
    {lin_it, "lin_it", K::menu_entry, "&Italiano", {}, true, lingua},
    {lin_de, "lin_de", K::menu_entry, "&Deutsch", {}, true, lingua},
    {lin_en, "lin_en", K::menu_entry, "&English", {}, true, lingua},
    {Guida, "Guida", K::menu_entry, "&Guida", {}, true, MENU},
    {piano, "piano", K::menu_entry, "Sempre in primo piano", {}, true, MENU},
    {calcolatrice, "calcolatrice", K::menu_entry, "Calc&olatrice", {}, true, MENU},
    {exit, "exit", K::menu_entry, "&Esci", {}, true, MENU},
    {suono, "suono", K::menu, "S&uono", {}},
    {suo1, "suo1", K::menu_entry, "Suono proprio", {}, true, suono},
    {suo, "suo", K::menu_entry, "Suono predefinito di windows", {}, true, suono},
    {suo2, "suo2", K::menu_entry, "Nessun suono", {}, true, suono},
    {tastiera, "tastiera", K::menu_entry, "&Tastiera", {}},
    {ingombro, "ingombro", K::menu_entry, "&Ingombro", {}},
    {vant, "vant", K::menu_entry, "Van&tile", {}},
    {note, "note", K::menu_entry, "&Notes", {}},
};
// clang-format on

consteval bool listed_in_id_order() {
    // Two ways to fail: a row too many or too few makes the count differ from kControlCount, and a
    // row out of place makes index_of disagree with its position; with the check passing, Tipo
    // sits at 0 and Option3(0) at 1.
    if (std::size(kForm28) != kControlCount) return false;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        // index_of must be usable in constant evaluation for this loop to run inside the consteval
        // check.
        if (index_of(kForm28[i].id) != i) return false;
    }
    return true;
}
// Breaking this stops the build rather than letting design_of return another control's row.
static_assert(listed_in_id_order(), "the design lists every control once, in the order of its id");

}  // namespace

// The span covers the static table, so it never dangles; rows come parents first, as listed.
std::span<const ControlDesign> form28_design() {
    return kForm28;
}

const ControlDesign& design_of(ControlId id) {
    // Constant time: the index is the row because of the check above.
    return kForm28[index_of(id)];
}

ControlId control_named(std::string_view name) {
    // A linear pass comparing exact, case-sensitive design names, so "Option3(4)" matches but
    // "Option3_4", the id's spelling, does not; the first matching row wins.
    for (const ControlDesign& design : kForm28) {
        if (design.name == name) return design.id;
    }
    // Reached only when no row has that name; the message carries the name asked for.
    throw std::out_of_range("no control " + std::string(name));
}

}  // namespace vantile::core
