#include "i18n/main_window_texts.h"

namespace vantile::i18n {
namespace {

constexpr TextRow kMainWindowTexts[] = {
    {"Guida", {"&Guida", "&Help", "&Help"}},
    {"esci", {"&Esci", "&Exit", "exit"}},
    {"chs", {"cas", "chs", "chs"}},
    {"Option3(0)", {"&Lunghezza", "&Lenght", "&Länge"}},
    {"Option3(1)", {"&Area", "&Area", "&Fläche"}},
    {"Option3(2)", {"&Volume solidi", "&Volume (solid)", "&Raummaße"}},
    {"Option3(3)", {"Capacità li&quidi", "Capacity (&fluid)", "&Hohlmaße"}},
    {"Option3(4)", {"&Capacità aridi", "&Capacity (dry)", "H&olmaße (f. Kör.)"}},
    {"Option3(5)", {"&Peso", "Ma&ss", "&Gewicht"}},
    {"Option3(6)", {"Vel&ocità", "Spee&d", "Gesch&windigkeit"}},
    {"Option3(7)", {"&Temperatura", "&Temperature", "&Temperatur"}},
    {"Option3(8)", {"&Lavoro", "&Work", "&Arbeit"}},
    {"Option3(9)", {"Poten&za", "&Power", "&Kraft"}},
    {"Option3(10)", {"Pre&ssione", "P&ressure", "&Druck"}},
    {"Option3(11)", {"&Numeri", "&Numbers", "&Zahlen"}},
    {"Label1", {"Da:", "From:", "Von:"}},
    {"Frame1", {"Da", "From", "Von"}},
    {"Frame2", {"A", "To", "In"}},
    {"Label2", {"A:", "To:", "In:"}},
    {"calcola", {"calcola", "compute", "Rechnen"}},
    {"copia", {"copia", "Copy", "Copy"}},
    {"incolla", {"incolla", "Paste", "Paste"}},
    {"piano", {"Sempre in primo piano", "Always on top", "Immer im Vordergrund"}},
    {"tastiera", {"&Tastiera", "&Keyboard", "&Tastatür"}},
    {"suono", {"S&uono", "So&und", "T&on"}},
    {"ingombro", {"&Ingombro", "Minimi&ze", "&Klein"}},
    {"calcolatrice", {"Calc&olatrice", "Calc&ulator", "R&echner"}},
    {"suo",
     {"Suono predefinito di &Windows", "Predefined sound of &Windows", "&Windows standard Ton"}},
    {"suo1", {"Suono &proprio", "&Special sound", "&Sonderton"}},
    {"suo2", {"&Nessun suono", "Sound &off", "&Kein Ton"}},
};

}  // namespace

std::span<const TextRow> main_window_texts() {
    return kMainWindowTexts;
}

}  // namespace vantile::i18n
