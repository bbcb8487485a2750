#include "widgets/dpi_scale.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(DpiScale, RoundsToTheNearestPixelHalvesAwayFromZero) {
  struct Case {
    int design;
    unsigned dpi;
    int expected;
  };
  const Case cases[] = {
      {584, 96, 584}, {584, 192, 1168}, {33, 144, 50},  // 49.5 rounds up
      {1, 120, 1},    {3, 120, 4},      {-3, 120, -4},  {0, 288, 0}, {-33, 144, -50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleToDpi(c.design, c.dpi), c.expected) << c.design << " at " << c.dpi;
  }
}

// Neighbours that touch at 96 DPI still touch at every scale, because edges are scaled
// rather than sizes: at 125 % a width of 73 from 32 or from 112 differs by a pixel.
TEST(DpiScale, NeighboursStayFlush) {
  for (unsigned dpi : {96u, 120u, 144u, 168u, 192u, 240u}) {
    const PixelRect left = ScaleToDpi(DesignRect{32, 24, 80, 21}, dpi);
    const PixelRect right = ScaleToDpi(DesignRect{112, 24, 80, 21}, dpi);
    EXPECT_EQ(left.x + left.width, right.x) << dpi;
    EXPECT_EQ(left.y, right.y) << dpi;
    EXPECT_EQ(left.height, right.height) << dpi;
  }
}

}  // namespace
}  // namespace zelvar
