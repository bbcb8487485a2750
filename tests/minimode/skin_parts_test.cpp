/*
 * Checks the geometry of skin parts without any window: which polygons and rounded rectangles have
 * area, the box a rounded rectangle covers, and the single outline PanelOutline builds for the
 * client sizes LayOutPanel yields at several DPIs. Parts are built from plain numbers, so each
 * expectation can be worked out by hand.
 */
#include "minimode/skin_parts.h"

#include <vector>

#include <gtest/gtest.h>

#include "minimode/panel_layout.h"
#include "screen_rect_print.h"

namespace zelvar {
namespace {

// Corners sit at distinct x values (i * 3), so no two coincide; only the count matters to the
// tests that use it.
PolygonPart PolygonOf(int corners) {
  PolygonPart part;
  for (int i = 0; i < corners; ++i) part.corners.push_back({i * 3, (i * i) % 17});
  return part;
}

TEST(SkinParts, OnlyPartsThatLeaveAPixelHaveArea) {
  const struct {
    const char* name;
    SkinPart part;
    bool area;
  } cases[] = {
      {"no corners", PolygonOf(0), false},
      {"one corner", PolygonOf(1), false},
      {"two corners", PolygonOf(2), false},
      {"triangle", PolygonOf(3), true},
      {"150 corners, past any fixed limit", PolygonOf(150), true},
      {"rounded rectangle", RoundRectPart{{10, 20, 171, 48}, {50, 50}}, true},
      {"two by two pixels", RoundRectPart{{0, 0, 2, 2}, {50, 50}}, true},
      {"one pixel wide: its only column is left out", RoundRectPart{{0, 0, 1, 40}, {50, 50}}, false},
      {"one pixel high", RoundRectPart{{0, 0, 40, 1}, {50, 50}}, false},
      {"empty", RoundRectPart{{5, 5, 5, 5}, {50, 50}}, false},
      {"upside down", RoundRectPart{{0, 40, 40, 0}, {50, 50}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(HasArea(c.part), c.area) << c.name;
}

TEST(SkinParts, ARoundedRectangleLeavesOutItsLastColumnAndRow) {
  // The covered box stops one short of right and bottom: {0, 0, 161, 28} covers columns 0 to 160
  // and rows 0 to 27.
  EXPECT_EQ(CoveredBox(RoundRectPart{{0, 0, 161, 28}, {50, 50}}), (ScreenRect{0, 0, 160, 27}));
  EXPECT_EQ(CoveredBox(RoundRectPart{{10, 20, 20, 30}, {4, 4}}), (ScreenRect{10, 20, 19, 29}));
}

// Each size the panel takes gets an outline of its own that covers its whole client
// area, bottom row included, with corners that grow with the DPI.
TEST(SkinParts, ThePanelOutlineCoversTheWholeClientAreaAtEverySizeAndDpi) {
  const struct {
    unsigned dpi;
    int corner;
  } scales[] = {{96, 50}, {120, 63}, {144, 75}, {192, 100}};
  // The corner grows with dpi / 96 from 50 at 96, so 120 gives 62.5, expected as 63; because
  // CoveredBox drops the last column and row, matching {0, 0, width, height} needs a part one
  // wider and higher than the client.
  for (const auto [dpi, corner] : scales) {
    for (const std::size_t captions : {0u, 2u, 13u}) {
      const ScreenSize client = LayOutPanel(captions, dpi).client;
      const std::vector<SkinPart> outline = PanelOutline(client, dpi);
      ASSERT_EQ(outline.size(), 1u);
      const auto* part = std::get_if<RoundRectPart>(&outline.front());
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(CoveredBox(*part), (ScreenRect{0, 0, client.width, client.height})) << captions << " at " << dpi;
      EXPECT_EQ(part->corner, (ScreenSize{corner, corner})) << dpi;
    }
  }
}

}  // namespace
}  // namespace zelvar
