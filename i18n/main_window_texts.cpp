/*
 * Holds, as one compile-time table, the rows of the converter window's controls whose texts the
 * language switch sets, and hands the table out as a read-only span.
 */
#include "i18n/main_window_texts.h"

namespace vantile::i18n {
namespace {

// Each row gets the control's text in every language from text_row at compile time, and the row
// order here is the order the texts are applied.
constexpr TextRow kMainWindowTexts[] = {
    text_row("Guida"),      text_row("esci"),        text_row("chs"),
    text_row("Option3(0)"), text_row("Option3(1)"),  text_row("Option3(2)"),
    text_row("Option3(3)"), text_row("Option3(4)"),  text_row("Option3(5)"),
    text_row("Option3(6)"), text_row("Option3(7)"),  text_row("Option3(8)"),
    text_row("Option3(9)"), text_row("Option3(10)"), text_row("Option3(11)"),
    text_row("Label1"),     text_row("Frame1"),      text_row("Frame2"),
    text_row("Label2"),     text_row("calcola"),     text_row("copia"),
    text_row("incolla"),    text_row("piano"),       text_row("tastiera"),
    text_row("suono"),      text_row("ingombro"),    text_row("calcolatrice"),
    text_row("suo"),        text_row("suo1"),        text_row("suo2"),
};

}  // namespace

std::span<const TextRow> main_window_texts() {
    return kMainWindowTexts;
}

}  // namespace vantile::i18n
