#pragma once

#include <cstddef>
#include <vector>

#include "quantities/compiled_expression.h"
#include "quantities/factor_table.h"

namespace vantile::quantities {

// A conversion table with each cell parsed once: a factor cell becomes its factor, a formula
// cell a compiled expression. Converting gives bit for bit what evaluating the cell's text
// gives: a copy of the input for a "same value" cell, the factor times the input for a factor,
// the formula with v = the input for a formula.
class CompiledTable {
  public:
    // Throws std::invalid_argument for a cell that is not an expression of the table's kind.
    explicit CompiledTable(const ConversionTable& table);

    double convert(std::size_t from, std::size_t to, double value) const {
        const Cell& cell = cells_[from * size_ + to];
        switch (cell.kind) {
            case Cell::Kind::same_value:
                return value;
            case Cell::Kind::factor:
                return cell.factor * value;
            case Cell::Kind::formula:
                break;
        }
        return formulas_[cell.formula].evaluate(value);
    }

    // The table it was compiled from.
    const ConversionTable& source() const { return *source_; }

  private:
    struct Cell {
        enum class Kind : unsigned char { same_value, factor, formula };

        Kind kind;
        double factor = 0;        // of a factor cell
        std::size_t formula = 0;  // of a formula cell: its place in formulas_
    };

    const ConversionTable* source_;
    std::size_t size_;
    std::vector<Cell> cells_;
    std::vector<CompiledExpression> formulas_;
};

}  // namespace vantile::quantities
