#include "core/form_design.h"

namespace vantile::core {
namespace {

using K = ControlKind;

constexpr ControlDesign kForm28[] = {
    {"Tipo", K::frame, "", {0, 0, 4575, 1215}},
    {"Option3(0)", K::option_button, "&Lunghezza", {120, 120, 1215, 255}, true, "Tipo"},
    {"Option3(1)", K::option_button, "&Area", {120, 360, 1095, 255}, true, "Tipo"},
    {"Option3(2)", K::option_button, "&Volume solidi", {120, 600, 1455, 255}, true, "Tipo"},
    {"Option3(3)", K::option_button, "Capacità &liquidi", {120, 840, 1650, 255}, true, "Tipo"},
    {"Option3(4)", K::option_button, "&Capacità aridi", {1800, 120, 1575, 255}, true, "Tipo"},
    {"Option3(5)", K::option_button, "&Peso", {1800, 360, 1575, 255}, true, "Tipo"},
    {"Option3(6)", K::option_button, "V&elocità", {1800, 600, 1575, 255}, true, "Tipo"},
    {"Option3(7)", K::option_button, "&Temperatura", {1800, 840, 1335, 255}, true, "Tipo"},
    {"Option3(8)", K::option_button, "Lavo&ro", {3400, 120, 975, 255}, true, "Tipo"},
    {"Option3(9)", K::option_button, "Poten&za", {3400, 360, 975, 255}, true, "Tipo"},
    {"Option3(10)", K::option_button, "Pre&ssione", {3400, 600, 1095, 255}, true, "Tipo"},
    {"Option3(11)", K::option_button, "&Numeri", {3400, 840, 1095, 255}, true, "Tipo"},
    {"Frame1", K::frame, "Da", {0, 1200, 4575, 735}},
    {"Mis1", K::unit_list, "", {240, 240, 4095, 315}, true, "Frame1"},
    {"Label1", K::label, "Da", {120, 2040, 0, 0}},
    {"Label3", K::label, "", {660, 2040, 0, 0}},
    {"CancUno", K::button, "<---", {120, 2295, 400, 255}},
    {"num_da", K::input_display, "", {600, 2280, 2055, 255}},
    {"incolla", K::button, "incolla", {2880, 2280, 735, 285}},
    {"dec", K::button, "Dec", {3840, 2280, 615, 285}},
    {"Command1(0)", K::button, "0", {360, 2760, 255, 255}},
    {"Command1(1)", K::button, "1", {720, 2760, 255, 255}},
    {"Command1(2)", K::button, "2", {1080, 2760, 255, 255}},
    {"Command1(3)", K::button, "3", {1440, 2760, 255, 255}},
    {"Command1(4)", K::button, "4", {1800, 2760, 255, 255}},
    {"Command1(5)", K::button, "5", {2160, 2760, 255, 255}},
    {"Command1(6)", K::button, "6", {2520, 2760, 255, 255}},
    {"Command1(7)", K::button, "7", {2880, 2760, 255, 255}},
    {"Command1(8)", K::button, "8", {3240, 2760, 255, 255}},
    {"Command1(9)", K::button, "9", {3600, 2760, 255, 255}},
    {"Command1(10)", K::button, ",", {4200, 2760, 255, 255}},
    {"Command1(11)", K::button, "A", {360, 3120, 255, 255}, false},
    {"Command1(12)", K::button, "B", {720, 3120, 255, 255}, false},
    {"Command1(13)", K::button, "C", {1080, 3120, 255, 255}, false},
    {"Command1(14)", K::button, "D", {1440, 3120, 255, 255}, false},
    {"Command1(15)", K::button, "E", {1800, 3120, 255, 255}, false},
    {"Command1(16)", K::button, "F", {2160, 3120, 255, 255}, false},
    {"chs", K::button, "CaS", {2500, 3120, 495, 255}, false},
    {"x_y", K::button, "x-y", {3050, 3120, 735, 255}},
    {"clx", K::button, "Can", {3840, 3120, 615, 255}},
    {"Frame2", K::frame, "A", {0, 3360, 4575, 735}},
    {"Mis2", K::unit_list, "", {240, 240, 4095, 315}, true, "Frame2"},
    {"Label2", K::label, "A", {120, 4160, 0, 0}},
    {"Label4", K::label, "", {400, 4160, 0, 0}},
    {"Num_a", K::result_display, "", {360, 4440, 1935, 255}},
    {"calcola", K::button, "calcola", {2640, 4440, 975, 285}},
    {"copia", K::button, "copia", {3720, 4440, 735, 290}},
    {"esci", K::button, "exit", {3120, 4800, 975, 290}},
    {"MENU", K::menu, "&MENU", {}},
    {"lingua", K::menu, "&Lingua, Language, Sprache", {}, true, "MENU"},
    {"lin_it", K::menu_entry, "&Italiano", {}, true, "lingua"},
    {"lin_de", K::menu_entry, "&Deutsch", {}, true, "lingua"},
    {"lin_en", K::menu_entry, "&English", {}, true, "lingua"},
    {"Guida", K::menu_entry, "&Guida", {}, true, "MENU"},
    {"piano", K::menu_entry, "Sempre in primo piano", {}, true, "MENU"},
    {"calcolatrice", K::menu_entry, "Calc&olatrice", {}, true, "MENU"},
    {"exit", K::menu_entry, "&Esci", {}, true, "MENU"},
    {"suono", K::menu, "S&uono", {}},
    {"suo1", K::menu_entry, "Suono proprio", {}, true, "suono"},
    {"suo", K::menu_entry, "Suono predefinito di windows", {}, true, "suono"},
    {"suo2", K::menu_entry, "Nessun suono", {}, true, "suono"},
    {"tastiera", K::menu_entry, "&Tastiera", {}},
    {"ingombro", K::menu_entry, "&Ingombro", {}},
    {"vant", K::menu_entry, "Van&tile", {}},
    {"note", K::menu_entry, "&Notes", {}},
};

}  // namespace

std::span<const ControlDesign> form28_design() {
    return kForm28;
}

}  // namespace vantile::core
