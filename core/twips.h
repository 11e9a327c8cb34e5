#pragma once

namespace vantile::core {

// Twips per inch: the design's lengths are in twips, 1440 to the inch.
inline constexpr int kTwipsPerInch = 1440;
// The dots per inch of a screen at 100 % scale, where 15 twips make a pixel.
inline constexpr int kStandardDpi = 96;

// A design length in twips as pixels of a screen of `dpi` dots per inch, rounded to the nearest
// pixel with halves to even, so that every view of a design places its controls on the same
// pixels. A negative length (a place left of or above its origin) rounds as its size does.
constexpr int twips_to_pixels(int twips, int dpi = kStandardDpi) {
    const long long scaled = static_cast<long long>(twips < 0 ? -twips : twips) * dpi;
    long long pixels = scaled / kTwipsPerInch;
    const long long remainder = scaled % kTwipsPerInch;
    if (2 * remainder > kTwipsPerInch || (2 * remainder == kTwipsPerInch && pixels % 2 != 0)) {
        ++pixels;
    }
    return static_cast<int>(twips < 0 ? -pixels : pixels);
}

// A length in pixels of a screen of `dpi` dots per inch as twips, rounded to the nearest twip.
constexpr int pixels_to_twips(int pixels, int dpi = kStandardDpi) {
    const long long scaled = static_cast<long long>(pixels < 0 ? -pixels : pixels) * kTwipsPerInch;
    const auto twips = static_cast<int>((scaled + dpi / 2) / dpi);
    return pixels < 0 ? -twips : twips;
}

}  // namespace vantile::core
