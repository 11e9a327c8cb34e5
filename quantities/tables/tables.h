/*
 * Declares each category's conversion table, each defined in its own source file as a square grid
 * of text cells: rows are source units and columns are target units, both in table order.
 */
#pragma once

#include <iterator>
#include <string_view>

#include "quantities/factor_table.h"

namespace vantile::quantities {

extern const ConversionTable kLengthFactors;
extern const ConversionTable kAreaFactors;
extern const ConversionTable kVolumeFactors;
extern const ConversionTable kLiquidFactors;
extern const ConversionTable kDryFactors;
extern const ConversionTable kWeightFactors;
extern const ConversionTable kSpeedFactors;
// The cells are formulas in the input value v rather than factors, so this table is built with
// Kind::formulas.
extern const ConversionTable kTemperatureFormulas;
extern const ConversionTable kWorkFactors;
extern const ConversionTable kPowerFactors;
extern const ConversionTable kPressureFactors;

}  // namespace vantile::quantities
