#include "quantities/compiled_table.h"

#include "quantities/factor_expression.h"

namespace vantile::quantities {

CompiledTable::CompiledTable(const ConversionTable& table) : source_(&table), size_(table.size) {
    cells_.reserve(table.cells.size());
    for (const std::string_view text : table.cells) {
        if (text == kSameValue) {
            cells_.push_back({Cell::Kind::same_value});
        } else if (table.kind == ConversionTable::Kind::factors) {
            cells_.push_back({Cell::Kind::factor, evaluate_expression(text)});
        } else {
            cells_.push_back({Cell::Kind::formula, 0, formulas_.size()});
            formulas_.emplace_back(text);
        }
    }
}

}  // namespace vantile::quantities
