/*
 * Checks the pure placement rules of the MiniMode panel. It maps corner names and keywords to
 * top-left points on a work area, names the corner a move ends in, and brings a stored place back
 * into the nearest of several work areas. The panel is 160 x 172, the size LayOutPanel gives 13
 * captions at 96 DPI. Each desk row lists its four expected corners in the order of kCorners.
 */
#include "minimode/panel_placement.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen_rect_print.h"

namespace zelvar {
namespace {

constexpr ScreenSize kPanel{160, 172};

struct Desk {
  const char* name;
  ScreenRect workArea;
  // The panel's top-left corner for LeftTop, LeftButton, RightTop and RightButton.
  ScreenPoint corners[4];
};

// A 1920 x 1080 screen with a 40-pixel taskbar on each side, and a second monitor to its
// right with its taskbar at the bottom.
const Desk kDesks[] = {
    {"taskbar at the bottom", {0, 0, 1920, 1040}, {{0, 0}, {0, 868}, {1760, 0}, {1760, 868}}},
    {"taskbar at the top", {0, 40, 1920, 1080}, {{0, 40}, {0, 908}, {1760, 40}, {1760, 908}}},
    {"taskbar on the left", {40, 0, 1920, 1080}, {{40, 0}, {40, 908}, {1760, 0}, {1760, 908}}},
    {"taskbar on the right", {0, 0, 1880, 1080}, {{0, 0}, {0, 908}, {1720, 0}, {1720, 908}}},
    {"second monitor", {1920, 0, 3200, 984}, {{1920, 0}, {1920, 812}, {3040, 0}, {3040, 812}}},
};

constexpr PanelPosition kCorners[] = {PanelPosition::LeftTop, PanelPosition::LeftBottom, PanelPosition::RightTop,
                                      PanelPosition::RightBottom};

TEST(PanelPlacement, CornersLieOnTheEdgesOfTheMonitorsWorkArea) {
  for (const Desk& desk : kDesks) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(std::string(desk.name) + ", " + std::string(KeywordOf(kCorners[i])));
      EXPECT_EQ(CornerPlace(kCorners[i], desk.workArea, kPanel), desk.corners[i]);
      // The keyword form and the enum form of CornerPlace must agree for every corner.
      EXPECT_EQ(CornerPlace(KeywordOf(kCorners[i]), desk.workArea, kPanel), desk.corners[i]);
    }
  }
}

TEST(PanelPlacement, CenterAndAnyOtherTextLeaveThePanelWhereItIs) {
  // Matching is exact and case-sensitive: a trailing space, lower case and the enum's own spelling
  // LeftBottom all fall back to nullopt.
  for (const char* keyword : {"Center", "", "lefttop", "LeftBottom", "RightButton ", "Centre"}) {
    EXPECT_EQ(CornerPlace(keyword, kDesks[0].workArea, kPanel), std::nullopt) << '"' << keyword << '"';
  }
  EXPECT_EQ(CornerPlace(PanelPosition::Center, kDesks[0].workArea, kPanel), std::nullopt);
}

// A move that ends in a corner of the work area names that corner; a pixel away, or in
// a corner of the whole screen behind the taskbar, it is Center.
TEST(PanelPlacement, AMoveNamesTheCornerItEndsIn) {
  for (const Desk& desk : kDesks) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(std::string(desk.name) + ", " + std::string(KeywordOf(kCorners[i])));
      const ScreenPoint corner = desk.corners[i];
      EXPECT_EQ(PositionAt(corner, kPanel, desk.workArea), kCorners[i]);
      EXPECT_EQ(PositionAt({corner.x + 1, corner.y}, kPanel, desk.workArea), PanelPosition::Center);
      EXPECT_EQ(PositionAt({corner.x, corner.y - 1}, kPanel, desk.workArea), PanelPosition::Center);
    }
  }
  // The panel's bottom at 1080 matches the screen's bottom, not the work area's 1040, so the move
  // names no corner.
  EXPECT_EQ(PositionAt({0, 1080 - 172}, kPanel, kDesks[0].workArea), PanelPosition::Center)
      << "snapped to the screen's bottom, behind the taskbar";
}

TEST(PanelPlacement, APanelOffEveryWorkAreaComesIntoTheNearest) {
  const std::vector<ScreenRect> one{{0, 0, 1920, 1040}};
  const std::vector<ScreenRect> two{{0, 0, 1920, 1040}, {1920, 0, 3200, 984}};
  const struct {
    const char* name;
    const std::vector<ScreenRect>& workAreas;
    ScreenPoint stored;
    ScreenPoint expected;
  } cases[] = {
      {"on the monitor", one, {500, 300}, {500, 300}},
      {"partly on it", one, {-100, -100}, {-100, -100}},
      {"on a monitor since removed, left", one, {-1500, 300}, {0, 300}},
      {"on a monitor since removed, right", two, {3500, 300}, {3040, 300}},
      {"below and right of everything", one, {5000, 5000}, {1760, 868}},
      {"above the first monitor", one, {700, -900}, {700, 0}},
      {"in the taskbar only", one, {700, 1045}, {700, 868}},
      {"nearer the second monitor", two, {2500, 1500}, {2500, 812}},
      {"nearer the first monitor", two, {1000, 1500}, {1000, 868}},
      {"at the far end of what an int holds", one, {2147483000, -2147483000}, {1760, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BringIntoView(RectAt(c.stored, kPanel), c.workAreas), RectAt(c.expected, kPanel)) << c.name;
  }
}

TEST(PanelPlacement, APanelLargerThanTheWorkAreaComesToItsTopLeft) {
  const std::vector<ScreenRect> small{{100, 50, 200, 150}};
  // The 160 x 172 panel does not fit in the 100 x 100 area, so its top-left corner goes to the
  // area's top-left, 100, 50.
  EXPECT_EQ(BringIntoView({500, 500, 660, 672}, small), (ScreenRect{100, 50, 260, 222}));
}

TEST(PanelPlacement, WithoutAnyWorkAreaThePanelStays) {
  // With no work area to compare against, the rectangle comes back unchanged.
  EXPECT_EQ(BringIntoView({-5000, 0, -4840, 172}, {}), (ScreenRect{-5000, 0, -4840, 172}));
}

}  // namespace
}  // namespace zelvar
