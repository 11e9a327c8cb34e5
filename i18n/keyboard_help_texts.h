#pragma once

#include <array>
#include <string_view>

namespace vantile::i18n {

// One line of a key list of the keyboard-help window: what the converter window calls the
// function, and the key that runs it.
struct KeyListLine {
    std::string_view function;
    std::string_view key;
};

// The Italian key list (Text1) and the English one (Text2), line by line. The decimal point's
// line names both keys that enter it: the display writes it as ",".
inline constexpr std::array<KeyListLine, 11> kItalianKeyList{{
    {"0,1..9", "0,1..9"},
    {",", ". o ,"},
    {"CaS", "s or S"},
    {"<-----", "<-----"},
    {"x_y", "x"},
    {"Incolla", "i o p"},
    {"Copia", "o"},
    {"Calcola", "c"},
    {"Can", "Canc (Del)"},
    {"Exit", "Esc"},
    {"Guida", "F1"},
}};

inline constexpr std::array<KeyListLine, 11> kEnglishKeyList{{
    {"0,1..9", "0,1..9"},
    {",", ". or ,"},
    {"Chs", "s or S"},
    {"<-----", "<-----"},
    {"x_y", "x"},
    {"Paste", "p or i"},
    {"Copy", "o"},
    {"Calcola", "c"},
    {"Clx", "Canc (Del)"},
    {"Exit", "Esc"},
    {"Help", "F1"},
}};

}  // namespace vantile::i18n
