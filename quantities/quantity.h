#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "quantities/catalogue.h"
#include "quantities/exact_fraction.h"

namespace vantile::quantities {

// The quantity routine of a category as a function: the value converted from the unit named
// `from` to the unit named `to` (any of a unit's three names), or nothing when either name is
// not a unit of the category. The number systems have no such routine and give nothing. The
// category is one of the catalogue's, or a copy of one: a category with a table of its own
// throws std::invalid_argument.
std::optional<double> convert(const Category& category, std::string_view from, std::string_view to,
                              double value);

// The same conversion with the units given by their table positions, which must be below the
// category's unit count.
std::optional<double> convert_at(const Category& category, std::size_t from, std::size_t to,
                                 double value);

// A value of the unit defined by `source` in the unit defined by `target`, exactly, for the
// caller to round once at the end.
Fraction physical_value_in(const Fraction& value, const PhysicalValue& source,
                           const PhysicalValue& target);

// The routines of the eleven physical categories by their own names.
std::optional<double> lunghezza(std::string_view from, std::string_view to, double value);
std::optional<double> area(std::string_view from, std::string_view to, double value);
std::optional<double> volume(std::string_view from, std::string_view to, double value);
std::optional<double> liquidi(std::string_view from, std::string_view to, double value);
std::optional<double> aridi(std::string_view from, std::string_view to, double value);
std::optional<double> peso(std::string_view from, std::string_view to, double value);
std::optional<double> velocita(std::string_view from, std::string_view to, double value);
std::optional<double> temperatura(std::string_view from, std::string_view to, double value);
std::optional<double> lavoro(std::string_view from, std::string_view to, double value);
std::optional<double> potenza(std::string_view from, std::string_view to, double value);
std::optional<double> pressione(std::string_view from, std::string_view to, double value);

}  // namespace vantile::quantities
