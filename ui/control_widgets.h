#pragma once

#include "core/form_design.h"

class QWidget;

namespace vantile::ui {

// Creates the widget of one window control of the design inside `parent` (menus excluded) and
// gives it the look of its kind: frames and option buttons on the standard face colour, labels
// sized to their text, the input display white and the result display light yellow, both
// bordered and right-aligned, unit lists as non-editable combo boxes (UnitComboBox). The
// widget's object name is the control's name. Texts, places and visibility are the view's to set.
QWidget* create_control_widget(const core::ControlDesign& design, QWidget* parent);

}  // namespace vantile::ui
