#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "quantities/compiled_expression.h"
#include "quantities/factor_table.h"

namespace vantile::quantities {

// A conversion table with each cell parsed once: a factor cell becomes its factor, a formula
// cell a compiled expression. A row is compiled on its first conversion, so one conversion
// parses one row, not the whole table. Converting gives bit for bit what evaluating the cell's
// text gives: a copy of the input for a "same value" cell, the factor times the input for a
// factor, the formula with v = the input for a formula. Safe to use from several threads.
class CompiledTable {
  public:
    explicit CompiledTable(const ConversionTable& table);

    // Throws std::invalid_argument when a cell of the row `from` is not an expression of the
    // table's kind.
    double convert(std::size_t from, std::size_t to, double value) const {
        if (!row_ready_[from].load(std::memory_order_acquire)) compile_row(from);
        const Cell& cell = cells_[from * size_ + to];
        switch (cell.kind) {
            case Cell::Kind::same_value:
                return value;
            case Cell::Kind::factor:
                return cell.factor * value;
            case Cell::Kind::formula:
                break;
        }
        return cell.formula->evaluate(value);
    }

    // The table it was compiled from.
    const ConversionTable& source() const { return *source_; }

  private:
    struct Cell {
        enum class Kind : unsigned char { same_value, factor, formula };

        Kind kind = Kind::same_value;
        double factor = 0;                          // of a factor cell
        std::optional<CompiledExpression> formula;  // of a formula cell
    };

    void compile_row(std::size_t from) const;

    const ConversionTable* source_;
    std::size_t size_;
    mutable std::vector<Cell> cells_;
    mutable std::unique_ptr<std::atomic<bool>[]> row_ready_;
    mutable std::mutex compiling_;
};

}  // namespace vantile::quantities
