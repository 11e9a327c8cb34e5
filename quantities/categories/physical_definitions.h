#pragma once

// The legal definitions that the units' physical values are built from, each in the unit of its
// category: metre, litre, gram, joule or watt.
namespace vantile::quantities::physical {

// International yard and pound agreement of 1959.
inline constexpr double kInch = 0.0254;
inline constexpr double kFoot = 12 * kInch;
inline constexpr double kYard = 3 * kFoot;
inline constexpr double kStatuteMile = 5280 * kFoot;
// The British nautical mile of the Admiralty.
inline constexpr double kAdmiraltyMile = 6080 * kFoot;
// UK Weights and Measures Act 1985, in litres.
inline constexpr double kImperialGallon = 4.54609;
// 231 cubic inches, in litres.
inline constexpr double kUsGallon = 3.785411784;
// The Winchester bushel, 2150.42 cubic inches, in litres.
inline constexpr double kUsBushel = 35.23907016688;
// International grain and pound of 1959, in grams.
inline constexpr double kGrain = 0.06479891;
inline constexpr double kPound = 7000 * kGrain;
// Standard gravity (3rd CGPM, 1901), in metres per second squared.
inline constexpr double kStandardGravity = 9.80665;
// International Table kilocalorie (1956), in joules.
inline constexpr double kKilocalorie = 4186.8;
// Metric horsepower, 75 kilogram-force metre per second, and mechanical horsepower, 550 foot
// pound-force per second, in watts.
inline constexpr double kCv = 75 * kStandardGravity;
inline constexpr double kHp = 550 * kFoot * kPound / 1000 * kStandardGravity;

}  // namespace vantile::quantities::physical
