/*
 * Checks the pure timing functions SlideWidthAt and SlideFinished for a panel 400 wide that opens
 * in 150 ms. A slide may start from any width, and the time it takes is proportional to the
 * distance left.
 */
#include "widgets/slide_motion.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

constexpr SlideMotion kMotion{400, 150};

TEST(SlideMotion, OpensFromNothingToFullWidthWithoutGoingBack) {
  int previous = 0;
  for (int ms = 0; ms <= 160; ms += 10) {
    const int width = SlideWidthAt(kMotion, 0, true, ms);
    EXPECT_GE(width, previous) << ms;
    EXPECT_LE(width, 400) << ms;
    previous = width;
  }
  EXPECT_EQ(SlideWidthAt(kMotion, 0, true, 0), 0);
  EXPECT_EQ(SlideWidthAt(kMotion, 0, true, 150), 400);
  // A width above 200 at half the time means the motion eases out rather than moving at an even
  // speed.
  EXPECT_GT(SlideWidthAt(kMotion, 0, true, 75), 200) << "fast at first, settling at the end";
  EXPECT_FALSE(SlideFinished(kMotion, 0, true, 149));
  EXPECT_TRUE(SlideFinished(kMotion, 0, true, 150));
}

TEST(SlideMotion, ClosesToNothing) {
  EXPECT_EQ(SlideWidthAt(kMotion, 400, false, 0), 400);
  EXPECT_LT(SlideWidthAt(kMotion, 400, false, 75), 200);
  EXPECT_EQ(SlideWidthAt(kMotion, 400, false, 500), 0);
}

// A panel turned back half way returns in half the time, from where it was.
TEST(SlideMotion, ASlideTurnedBackTakesTimeForTheDistanceLeft) {
  EXPECT_EQ(SlideWidthAt(kMotion, 200, false, 0), 200);
  // From 200 of 400 the distance left is half, so closing takes 150 / 2 = 75 ms.
  EXPECT_TRUE(SlideFinished(kMotion, 200, false, 75));
  EXPECT_FALSE(SlideFinished(kMotion, 200, false, 74));
  EXPECT_TRUE(SlideFinished(kMotion, 400, true, 0)) << "already open";
}

TEST(SlideMotion, AZeroWidthPanelIsAlwaysDone) {
  const SlideMotion none{0, 150};
  EXPECT_EQ(SlideWidthAt(none, 0, true, 0), 0);
  EXPECT_TRUE(SlideFinished(none, 0, true, 0));
}

}  // namespace
}  // namespace zelvar
