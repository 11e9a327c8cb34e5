/*
 * Converts one value through one table cell, evaluating the cell's text anew on every call.
 */
#include "quantities/factor_table.h"

#include "quantities/factor_expression.h"

namespace vantile::quantities {

double convert_cell(const ConversionTable& table, std::size_t from, std::size_t to, double value) {
    const std::string_view cell = table.cell(from, to);
    // The "=" cell returns the input itself, with no evaluation or multiplication.
    if (cell == kSameValue) return value;
    if (table.kind == ConversionTable::Kind::formulas) return evaluate_expression(cell, value);
    const double factor = evaluate_expression(cell);
    return factor * value;
}

}  // namespace vantile::quantities
