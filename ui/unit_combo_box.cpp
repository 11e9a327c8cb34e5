/*
 * Runs the drop-down handler, when one is set, before the base popup opens, so the new rows are
 * shown.
 */
#include "ui/unit_combo_box.h"

namespace vantile::ui {

UnitComboBox::UnitComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

void UnitComboBox::showPopup() {
    if (drop_down_) drop_down_();
    QComboBox::showPopup();
}

}  // namespace vantile::ui
