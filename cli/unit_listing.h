#pragma once

#include <ostream>
#include <string>

#include "i18n/language.h"
#include "quantities/catalogue.h"

namespace vantile::cli {

// A unit's line in the units listing: its name in `language`, then a tab and its other names
// separated by ", " when it has some ("kW=1e3" stands for 1000 of the unit).
std::string unit_line(const quantities::Unit& unit, i18n::Language language);

// Every name the category's units can be typed by, list names in the three languages and the
// other names, one per line and each once, in table order: the words shell completion offers.
void write_typed_names(const quantities::Category& category, std::ostream& out);

}  // namespace vantile::cli
