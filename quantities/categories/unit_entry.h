#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "quantities/catalogue.h"
#include "quantities/factor_table.h"

// How a category's file writes its units: each unit with its id, its names, the other names
// people type, its physical value and its row of the conversion table, every cell labelled with
// the unit it converts to. The functions below turn these entries into the catalogue's units and
// the table's cells at compile time, and stop the build when an entry is out of place.
namespace vantile::quantities {

// One cell of a unit's row: the unit converted to and the expression that converts to it.
template <class Id>
struct Cell {
    Id unit;
    std::string_view expression;
};

// A unit of a category with `Count` units. `Id` is the category's enumeration of its units in
// table order; `to` holds one cell per unit of the category, in that order.
template <class Id, std::size_t Count>
struct UnitEntry {
    Id id;
    i18n::LanguageTexts names;
    std::string_view symbols;  // as Unit::symbols
    PhysicalValue physical;
    Cell<Id> to[Count];
};

namespace unit_entry_detail {

// Evaluated at compile time only: a failed check is a throw, which ends the compilation there.
constexpr void require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

}  // namespace unit_entry_detail

// The catalogue's units, in table order.
template <class Id, std::size_t Count>
consteval std::array<Unit, Count> units_of(const UnitEntry<Id, Count> (&entries)[Count]) {
    static_assert(Count <= kListRows, "a category has no more units than a unit list has rows");
    std::array<Unit, Count> units{};
    for (std::size_t position = 0; position < Count; ++position) {
        unit_entry_detail::require(static_cast<std::size_t>(entries[position].id) == position,
                                   "units are listed in the order of their ids");
        unit_entry_detail::require(entries[position].physical.scale.numerator > 0 &&
                                       !entries[position].physical.source.empty(),
                                   "a unit has its physical value and its source");
        units[position] =
            Unit{entries[position].names, entries[position].symbols, entries[position].physical};
    }
    return units;
}

// The cells of the conversion table, row-major: row = source unit, column = target unit.
template <class Id, std::size_t Count>
consteval std::array<std::string_view, Count * Count> cells_of(
    const UnitEntry<Id, Count> (&entries)[Count]) {
    std::array<std::string_view, Count * Count> cells{};
    for (std::size_t from = 0; from < Count; ++from) {
        for (std::size_t to = 0; to < Count; ++to) {
            const Cell<Id>& cell = entries[from].to[to];
            unit_entry_detail::require(static_cast<std::size_t>(cell.unit) == to,
                                       "a row names every unit once, in the order of their ids");
            unit_entry_detail::require(!cell.expression.empty(), "a cell has no expression");
            cells[from * Count + to] = cell.expression;
        }
    }
    return cells;
}

// A list order: the table position of the unit that each list row shows, given as the ids of
// the rows' units. Every unit of the entries is shown once.
template <class Id, std::size_t Count>
consteval std::array<std::uint8_t, Count> list_order(const UnitEntry<Id, Count> (&)[Count],
                                                     const Id (&rows)[Count]) {
    std::array<std::uint8_t, Count> order{};
    std::array<bool, Count> shown{};
    for (std::size_t row = 0; row < Count; ++row) {
        const auto position = static_cast<std::size_t>(rows[row]);
        unit_entry_detail::require(position < Count && !shown[position],
                                   "a list shows every unit once");
        shown[position] = true;
        order[row] = static_cast<std::uint8_t>(position);
    }
    return order;
}

}  // namespace vantile::quantities
