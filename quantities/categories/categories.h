#pragma once

#include "quantities/catalogue.h"

// The twelve categories, each defined in its own file with its units and its conversion table.
namespace vantile::quantities {

extern const Category kLengthCategory;
extern const Category kAreaCategory;
extern const Category kVolumeCategory;
extern const Category kLiquidCategory;
extern const Category kDryCategory;
extern const Category kWeightCategory;
extern const Category kSpeedCategory;
extern const Category kTemperatureCategory;
extern const Category kWorkCategory;
extern const Category kPowerCategory;
extern const Category kPressureCategory;
extern const Category kNumberSystemsCategory;

}  // namespace vantile::quantities
