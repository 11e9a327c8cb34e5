#pragma once

#include <ostream>
#include <string>

#include "i18n/language.h"
#include "quantities/catalogue.h"

namespace vantile::cli {

// A category's line in the list of categories: its number, its button's caption in `language`
// and the names it can be typed by in any language, separated by ", ":
// "1<TAB>Lunghezza<TAB>lunghezza, length, Länge".
std::string category_line(const quantities::Category& category, i18n::Language language);

// A unit's line in the units listing of its category: its name in `language`, a tab and its
// other names separated by ", " ("kW=1e3" stands for 1000 of the unit), then, but for the number
// systems, a tab and its physical definition with its source and, where the unit is in
// proportion, its size: "Knot<TAB>kn, kt<TAB>the Admiralty knot, ... = 1.853184 km/h". A unit of
// liquid or dry capacity with a name the other has too says which of the two the name means.
std::string unit_line(const quantities::Unit& unit, const quantities::Category& category,
                      i18n::Language language);

// Every name the category's units can be typed by, list names in the three languages and the
// other names, one per line and each once, in table order: the words shell completion offers.
void write_typed_names(const quantities::Category& category, std::ostream& out);

}  // namespace vantile::cli
