/*
 * Checks LayOutPanel. The client size follows the caption count and the DPI, and the caption lines
 * keep their left margin, their first top and their pitch after scaling.
 */
#include "minimode/panel_layout.h"

#include <gtest/gtest.h>

#include "screen_rect_print.h"
#include "widgets/dpi_scale.h"

namespace zelvar {
namespace {

// At 96 DPI the height is 16 plus 12 per caption, so 13 captions give 172. At 144 everything is
// 1.5 times as large, so 13 captions give 258 and the width becomes 240.
TEST(PanelLayout, HeightFollowsTheNumberOfCaptionsAtEveryDpi) {
  const struct {
    std::size_t captions;
    unsigned dpi;
    ScreenSize client;
  } cases[] = {
      {0, 96, {160, 16}},  {1, 96, {160, 28}},  {13, 96, {160, 172}},
      {0, 144, {240, 24}}, {1, 144, {240, 42}}, {13, 144, {240, 258}},
      {0, 192, {320, 32}}, {1, 192, {320, 56}}, {13, 192, {320, 344}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LayOutPanel(c.captions, c.dpi).client, c.client) << c.captions << " captions at " << c.dpi;
  }
}

TEST(PanelLayout, CaptionsStandTwelvePixelsApartFromEightDown) {
  const PanelLayout layout = LayOutPanel(13, 96);
  ASSERT_EQ(layout.captions.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    // Each line is 13 high on a 12-pixel pitch, so a line reaches one pixel into the next one's
    // place.
    EXPECT_EQ(layout.captions[i], (CaptionLine{24, 8 + 12 * static_cast<int>(i), 13})) << i;
  }
}

// Scaled, the lines keep their order and their pitch, and the last one ends inside the
// panel.
TEST(PanelLayout, ScaledLinesKeepTheirPitchAndMargins) {
  for (const unsigned dpi : {120u, 144u, 168u, 192u, 288u}) {
    const PanelLayout layout = LayOutPanel(13, dpi);
    ASSERT_EQ(layout.captions.size(), 13u);
    EXPECT_EQ(layout.captions.front().top, ScaleToDpi(8, dpi)) << dpi;
    for (std::size_t i = 0; i < 13; ++i) {
      const CaptionLine& line = layout.captions[i];
      EXPECT_EQ(line.left, ScaleToDpi(24, dpi)) << dpi;
      EXPECT_EQ(line.top, ScaleToDpi(8 + 12 * static_cast<int>(i), dpi)) << dpi << ", line " << i;
      if (i > 0) {
        // The pitch must stay positive after rounding, so each line ends below the one before it.
        EXPECT_GT(line.top + line.height, layout.captions[i - 1].top + layout.captions[i - 1].height);
      }
    }
    const CaptionLine& last = layout.captions.back();
    // At 96 DPI the last line ends at 8 + 144 + 13 = 165, inside the height of 172.
    EXPECT_LT(last.top + last.height, layout.client.height) << dpi;
  }
}

}  // namespace
}  // namespace zelvar
