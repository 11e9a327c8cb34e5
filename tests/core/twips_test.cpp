#include "core/twips.h"

#include <gtest/gtest.h>

namespace vantile::core {
namespace {

struct TwipsCase {
    int twips;
    int dpi;
    int pixels;
};

TEST(TwipsToPixels, RoundsToTheNearestPixelWithHalvesToEven) {
    const TwipsCase cases[] = {
        {0, 96, 0},       {15, 96, 1},      {4590, 96, 306},  // the converter window's width
        {7, 96, 0},                                           // under half a pixel
        {8, 96, 1},                                           // over half a pixel
        {255, 96, 17},    {1215, 96, 81},   {315, 144, 32},   // 31.5 rounds to the even 32
        {345, 144, 34},                                       // 34.5 rounds to the even 34
        {325, 144, 32},                                       // 32.5 rounds to the even 32
        {4590, 144, 459}, {1440, 120, 120}, {90, 192, 12},
        {-8, 96, -1},  // a place left of the origin
        {-7, 96, 0},      {-315, 144, -32},
    };
    for (const TwipsCase& c : cases) {
        EXPECT_EQ(twips_to_pixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
    }
}

}  // namespace
}  // namespace vantile::core
