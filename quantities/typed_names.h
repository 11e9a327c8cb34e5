#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quantities/catalogue.h"
#include "quantities/exact_ratio.h"

// The names people type for units: the list names in any language and the symbols, spellings
// and abbreviations beside each unit, matched without regard to case or accents.
namespace vantile::quantities {

// A name as it is compared: ASCII letters in lower case, the accented Latin letters as their
// base letter ("É" and "é" as "e", "ß" as "ss"), runs of spaces as one space, and no spaces
// around. Every other byte is kept.
std::string fold_name(std::string_view name);

// One name of a unit and how many of the unit it means ("kW" is 1000 watts).
struct TypedName {
    std::string_view text;
    Ratio times = {1, 1};
};

// A unit's names: its three list names, then its symbols in their order.
std::vector<TypedName> typed_names(const Unit& unit);

// The unit a name stands for in a category: its table position and how many of it.
struct TypedUnit {
    std::size_t position;
    Ratio times = {1, 1};
};

// The unit of `category` that `name` stands for, folded names compared.
std::optional<TypedUnit> find_typed(const Category& category, std::string_view name);

// Whether a unit of any category is named `name`, folded names compared.
bool is_typed_name(std::string_view name);

// The length in bytes of the longest name of any unit, as written in the table.
std::size_t longest_typed_name();

// Up to three names of the categories' units nearest to `name` by edit distance (insertions,
// deletions and substitutions of bytes of the folded names), at most 3 edits and fewer than
// the folded name's length, or beginning with the folded name of 3 bytes or more (counted as
// one edit); nearest first, then in category and table order, names that fold to the same
// text once (the first of them).
std::vector<std::string_view> suggestions(std::span<const Category> categories,
                                          std::string_view name);

}  // namespace vantile::quantities
