#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "i18n/language.h"

namespace vantile::core {

// The controls and menus of the converter window, with their design names, in the order of the
// window design (form_design.h). Indexed controls are written with their index after an
// underscore: Option3_4 is "Option3(4)".
enum class ControlId : std::uint8_t {
    // clang-format off
    Tipo,
    Option3_0, Option3_1, Option3_2, Option3_3, Option3_4, Option3_5,
    Option3_6, Option3_7, Option3_8, Option3_9, Option3_10, Option3_11,
    Frame1, Mis1, Label1, Label3, CancUno, num_da, incolla, dec,
    Command1_0, Command1_1, Command1_2, Command1_3, Command1_4, Command1_5,
    Command1_6, Command1_7, Command1_8, Command1_9, Command1_10, Command1_11,
    Command1_12, Command1_13, Command1_14, Command1_15, Command1_16,
    chs, x_y, clx, Frame2, Mis2, Label2, Label4, Num_a, calcola, copia, esci,
    MENU, lingua, lin_it, lin_de, lin_en, Guida, piano, calcolatrice, exit,
    suono, suo1, suo, suo2, tastiera, ingombro, vant, note,
    // clang-format on
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::note) + 1;

constexpr std::size_t index_of(ControlId id) {
    return static_cast<std::size_t>(id);
}

// The category buttons Option3(0) to Option3(11) and the keypad keys Command1(0) to
// Command1(16), by index.
constexpr ControlId option3(int index) {
    return static_cast<ControlId>(index_of(ControlId::Option3_0) + static_cast<std::size_t>(index));
}
constexpr ControlId command1(int index) {
    return static_cast<ControlId>(index_of(ControlId::Command1_0) +
                                  static_cast<std::size_t>(index));
}

// The language menu entries, in the order of the language table: entry i switches to language i.
inline constexpr ControlId kLanguageEntries[] = {ControlId::lin_it, ControlId::lin_en,
                                                 ControlId::lin_de};
static_assert(std::size(kLanguageEntries) == i18n::kLanguageCount,
              "every language has its menu entry");

}  // namespace vantile::core
