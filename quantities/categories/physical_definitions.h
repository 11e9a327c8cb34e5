#pragma once

#include "quantities/exact_ratio.h"

// The legal definitions that the units' physical values are built from, each in the unit of its
// category: metre, litre, gram, joule or watt, as exact ratios.
namespace vantile::quantities::physical {

// International yard and pound agreement of 1959.
inline constexpr Ratio kInch = 0.0254_exact;
inline constexpr Ratio kFoot = 12 * kInch;
inline constexpr Ratio kYard = 3 * kFoot;
inline constexpr Ratio kStatuteMile = 5280 * kFoot;
// The British nautical mile of the Admiralty.
inline constexpr Ratio kAdmiraltyMile = 6080 * kFoot;
// UK Weights and Measures Act 1985, in litres.
inline constexpr Ratio kImperialGallon = 4.54609_exact;
// 231 cubic inches, in litres.
inline constexpr Ratio kUsGallon = 3.785411784_exact;
// The Winchester bushel, 2150.42 cubic inches, in litres.
inline constexpr Ratio kUsBushel = 35.23907016688_exact;
// International grain and pound of 1959, in grams.
inline constexpr Ratio kGrain = 0.06479891_exact;
inline constexpr Ratio kPound = 7000 * kGrain;
// Standard gravity (3rd CGPM, 1901), in metres per second squared.
inline constexpr Ratio kStandardGravity = 9.80665_exact;
// International Table kilocalorie (1956), in joules.
inline constexpr Ratio kKilocalorie = 4186.8_exact;
// Metric horsepower, 75 kilogram-force metre per second, and mechanical horsepower, 550 foot
// pound-force per second, in watts.
inline constexpr Ratio kCv = 75 * kStandardGravity;
inline constexpr Ratio kHp = 550 * kFoot * kPound / 1000 * kStandardGravity;

}  // namespace vantile::quantities::physical
