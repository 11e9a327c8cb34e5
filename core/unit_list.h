#pragma once

#include <string>
#include <vector>

#include "quantities/catalogue.h"

namespace vantile::core {

// A drop-down unit list: its rows, the selected row (-1 for none) and the shown text, which is
// the selected row's name or empty. Emptying the shown text also drops the selection.
struct UnitList {
    static constexpr int kRows = static_cast<int>(quantities::kListRows);
    static constexpr int kRowsBeforeFirstFilling = 13;

    std::vector<std::string> rows = std::vector<std::string>(kRowsBeforeFirstFilling);
    int selected = -1;
    std::string text;

    void select(int row) {
        selected = row >= 0 && row < static_cast<int>(rows.size()) ? row : -1;
        text = selected >= 0 ? rows[selected] : std::string();
    }
    void clear_choice() { select(-1); }
};

}  // namespace vantile::core
