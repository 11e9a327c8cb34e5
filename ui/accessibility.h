#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "i18n/accessible_texts.h"

class QWidget;

namespace vantile::ui {

// Sets what assistive technology reads for the control `control` of a window, in the language of
// the code `lingua` (Italian, the built-in language, for any other code). The name is the one of
// the window's table, followed by `shown` where the table asks for the shown text; without a
// table name it is `shown` without its access-key mark, or the control's name when nothing is
// shown. The description is the table's, or none. A list (combo box) gets the name on a hidden
// label as well, since on Linux the list itself reads out its chosen row.
void set_accessible_texts(QWidget* widget, std::span<const i18n::AccessibleText> table,
                          std::string_view control, std::string_view lingua, const QString& shown);

}  // namespace vantile::ui
