/*
 * Compiles a conversion table lazily, one row on its first use. The constructor only sizes the
 * cells and the row flags. compile_row fills a whole row under the mutex, then a release store
 * publishes it to the acquire load in convert.
 */
#include "quantities/compiled_table.h"

#include "quantities/factor_expression.h"

namespace vantile::quantities {

CompiledTable::CompiledTable(const ConversionTable& table)
    : source_(&table),
      size_(table.size),
      cells_(table.cells.size()),
      row_ready_(std::make_unique<std::atomic<bool>[]>(table.size)) {}

void CompiledTable::compile_row(std::size_t from) const {
    const std::lock_guard lock(compiling_);
    // Another thread may have compiled this row between convert's check and the taking of the
    // lock.
    if (row_ready_[from].load(std::memory_order_relaxed)) return;
    for (std::size_t to = 0; to < size_; ++to) {
        const std::string_view text = source_->cell(from, to);
        Cell& cell = cells_[from * size_ + to];
        if (text == kSameValue) {
            cell.kind = Cell::Kind::same_value;
        } else if (source_->kind == ConversionTable::Kind::factors) {
            cell.kind = Cell::Kind::factor;
            cell.factor = evaluate_expression(text);
        } else {
            cell.kind = Cell::Kind::formula;
            cell.formula.emplace(text);
        }
    }
    row_ready_[from].store(true, std::memory_order_release);
}

}  // namespace vantile::quantities
