#pragma once

#include <string_view>

#include "core/form_design.h"
#include "quantities/catalogue.h"

namespace vantile::ui::testing {

// The design name of a category's button: "Option3(7)" for temperature.
inline std::string_view category_button(quantities::CategoryId category) {
    return core::design_of(core::option3(quantities::index_of(category))).name;
}

}  // namespace vantile::ui::testing
