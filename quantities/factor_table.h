#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vantile::quantities {

// The cell of a conversion table that copies the input value unchanged, bit for bit.
inline constexpr std::string_view kSameValue = "=";

// A square table of expressions, row = source unit, column = target unit, row-major. The cells
// of a factor table are constant factors: the factor is evaluated first, then multiplied by the
// input in double precision. The cells of a formula table are expressions in the input value v.
struct ConversionTable {
    enum class Kind { factors, formulas };

    Kind kind;
    std::size_t size;
    std::span<const std::string_view> cells;

    std::string_view cell(std::size_t from, std::size_t to) const {
        return cells[from * size + to];
    }
};

}  // namespace vantile::quantities
