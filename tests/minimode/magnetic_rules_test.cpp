/*
 * Checks the pure rules behind the MiniMode panel's magnetism. These are edge snapping while the
 * window moves, border zones and caption dragging in hit testing, and keeping a width-to-height
 * ratio while a corner is dragged. Snapping is tested on a 1920 x 1080 screen with a 160 x 100
 * window. Rules come either from PanelMagneticRules at a given DPI or from a default MagneticRules
 * with single flags switched on. Each table names its cases so a failure says which one broke.
 */
#include "minimode/magnetic_rules.h"

#include <gtest/gtest.h>

#include "screen_rect_print.h"

namespace zelvar {
namespace {

constexpr ScreenRect kScreen{0, 0, 1920, 1080};
constexpr ScreenSize kPanel{160, 100};

// SnapWhileMoving changes the proposal in place. This wrapper copies it and returns the result so
// cases can compare values.
ScreenRect Snapped(const MagneticRules& rules, ScreenRect proposed, ScreenSize current, const ScreenRect& area) {
  SnapWhileMoving(rules, proposed, current, area);
  return proposed;
}

// Each edge is drawn to the screen's edge from 9 pixels inside to 4 outside; 10 inside
// and 5 outside are out of reach.
TEST(MagneticRules, EdgesSnapStrictlyInsideTheMargins) {
  // In "right 9 inside" the left edge is 1751, so the right edge at 1911 lies 9 inside 1920 and
  // the window moves to 1760. In "corner" the left edge snaps from 3 to 0, and the bottom edge at
  // 1082 lies 2 outside, so the top becomes 980.
  const struct {
    const char* name;
    ScreenPoint proposed;
    ScreenPoint expected;
  } cases[] = {
      {"left 9", {9, 300}, {0, 300}},
      {"left 10", {10, 300}, {10, 300}},
      {"left -4", {-4, 300}, {0, 300}},
      {"left -5", {-5, 300}, {-5, 300}},
      {"top 9", {700, 9}, {700, 0}},
      {"top 10", {700, 10}, {700, 10}},
      {"top -4", {700, -4}, {700, 0}},
      {"top -5", {700, -5}, {700, -5}},
      {"right 9 inside", {1920 - 160 - 9, 300}, {1760, 300}},
      {"right 10 inside", {1920 - 160 - 10, 300}, {1750, 300}},
      {"right 4 outside", {1920 - 160 + 4, 300}, {1760, 300}},
      {"right 5 outside", {1920 - 160 + 5, 300}, {1765, 300}},
      {"bottom 9 inside", {700, 1080 - 100 - 9}, {700, 980}},
      {"bottom 10 inside", {700, 1080 - 100 - 10}, {700, 970}},
      {"bottom 4 outside", {700, 1080 - 100 + 4}, {700, 980}},
      {"bottom 5 outside", {700, 1080 - 100 + 5}, {700, 985}},
      {"corner", {3, 1080 - 100 + 2}, {0, 980}},
      {"far inside", {500, 500}, {500, 500}},
      {"far outside", {-400, 2000}, {-400, 2000}},
  };
  const MagneticRules panel = PanelMagneticRules(96);
  for (const auto& c : cases) {
    EXPECT_EQ(Snapped(panel, RectAt(c.proposed, kPanel), kPanel, kScreen), RectAt(c.expected, kPanel)) << c.name;
  }
}

// The snapped rectangle takes the window's size from before the move, whatever size the
// proposal has; the steps run left, top, bottom, right, each on the one before.
TEST(MagneticRules, StepsRunInOrderWithTheWindowsOwnSize) {
  // In "wider", the left edge at -2 snaps to 0, which puts the right edge at 1924 with the current
  // width. That is 4 outside, so the right step moves the window to -4. In "proposal of another
  // size", the left edge snaps from 5 to 0 and the right becomes 0 + 160, while the untouched top
  // and bottom keep the proposal's 500 and 550.
  const struct {
    const char* name;
    ScreenRect proposed;
    ScreenSize current;
    ScreenRect expected;
  } cases[] = {
      {"as wide as the screen", {3, 200, 1923, 300}, {1920, 100}, {0, 200, 1920, 300}},
      {"wider: the right edge wins", {-2, 200, 1922, 300}, {1924, 100}, {-4, 200, 1920, 300}},
      {"taller: the bottom edge wins", {200, 2, 300, 1082}, {100, 1084}, {200, -4, 300, 1080}},
      {"proposal of another size", {5, 500, 105, 550}, {160, 100}, {0, 500, 160, 550}},
  };
  const MagneticRules panel = PanelMagneticRules(96);
  for (const auto& c : cases) EXPECT_EQ(Snapped(panel, c.proposed, c.current, kScreen), c.expected) << c.name;
}

// Snapping follows the screen it is given: a second monitor right of the first, one
// left of it at negative coordinates, a work area short of a taskbar.
TEST(MagneticRules, SnapsToTheEdgesOfTheGivenScreen) {
  // In "first monitor's right edge is out of reach", the window's right edge at 1917 lies 3 inside
  // the first monitor. The area passed in starts at 1920, so no edge is near enough and the window
  // stays at 1757.
  const struct {
    const char* name;
    ScreenRect area;
    ScreenPoint proposed;
    ScreenPoint expected;
  } cases[] = {
      {"second monitor, its left edge", {1920, 0, 3200, 1024}, {1927, 400}, {1920, 400}},
      {"second monitor, its bottom edge", {1920, 0, 3200, 1024}, {2500, 1024 - 100 - 3}, {2500, 924}},
      {"first monitor's right edge is out of reach", {1920, 0, 3200, 1024}, {1920 - 160 - 3, 400}, {1757, 400}},
      {"monitor at negative x, its right edge", {-1280, 0, 0, 1024}, {-160 - 6, 400}, {-160, 400}},
      {"work area above a taskbar", {0, 0, 1920, 1040}, {700, 1040 - 100 + 3}, {700, 940}},
  };
  const MagneticRules panel = PanelMagneticRules(96);
  for (const auto& c : cases) {
    EXPECT_EQ(Snapped(panel, RectAt(c.proposed, kPanel), kPanel, c.area), RectAt(c.expected, kPanel)) << c.name;
  }
}

TEST(MagneticRules, AlwaysOnScreenPullsBackFromAnyDistanceAndDisabledMarginsSnapNothing) {
  MagneticRules onScreen = PanelMagneticRules(96);
  onScreen.alwaysOnScreen = true;
  MagneticRules noMargins = PanelMagneticRules(96);
  noMargins.margin.enabled = false;
  // Copied from onScreen, so it keeps alwaysOnScreen and only loses the margins.
  MagneticRules onScreenOnly = onScreen;
  onScreenOnly.margin.enabled = false;
  const struct {
    const char* name;
    const MagneticRules& rules;
    ScreenPoint proposed;
    ScreenPoint expected;
  } cases[] = {
      {"on screen: far left", onScreen, {-400, 300}, {0, 300}},
      {"on screen: far right and below", onScreen, {5000, 3000}, {1760, 980}},
      {"on screen: far above", onScreen, {700, -900}, {700, 0}},
      {"on screen: margins still snap", onScreen, {9, 300}, {0, 300}},
      {"panel: far left stays", PanelMagneticRules(96), {-400, 300}, {-400, 300}},
      {"margins off: 9 stays", noMargins, {9, 300}, {9, 300}},
      {"margins off, on screen: 9 stays", onScreenOnly, {9, 300}, {9, 300}},
      {"margins off, on screen: -1 comes back", onScreenOnly, {-1, 300}, {0, 300}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Snapped(c.rules, RectAt(c.proposed, kPanel), kPanel, kScreen), RectAt(c.expected, kPanel)) << c.name;
  }
}

// The margins are 96-DPI pixels: at 192 DPI an edge snaps from 19 inside to 9 outside.
TEST(MagneticRules, PanelMarginsGrowWithTheDpi) {
  // The unsnapped rows, 20 inside and 10 outside, show that both reach limits doubled from 10 and
  // 5.
  const MagneticRules panel = PanelMagneticRules(192);
  const struct {
    int left;
    int expected;
  } cases[] = {{19, 0}, {20, 20}, {-9, 0}, {-10, -10}};
  for (const auto& c : cases) {
    EXPECT_EQ(Snapped(panel, RectAt({c.left, 300}, kPanel), kPanel, kScreen).left, c.expected) << c.left;
  }
}

// The zones are 5 pixels wide on a 100 x 80 client. The right zone starts at 95 itself ({95, 40}
// is kRight), but the bottom zone starts only above 75. Points outside the client, such as {-3,
// 40}, still get the nearest zone.
TEST(MagneticRules, ResizeZonesAnswerInsideTheClientEdges) {
  MagneticRules rules;
  rules.resize.enabled = true;
  rules.resize.borderWidth = 5;
  constexpr ScreenSize client{100, 80};
  const struct {
    ScreenPoint point;
    int expected;
  } cases[] = {
      {{0, 0}, hit_test::kTopLeft},        {{4, 4}, hit_test::kTopLeft},
      {{4, 40}, hit_test::kLeft},          {{4, 76}, hit_test::kBottomLeft},
      {{4, 75}, hit_test::kLeft},  // near-bottom is strictly beyond height - border
      {{95, 0}, hit_test::kTopRight},      {{94, 0}, hit_test::kTop},
      {{95, 40}, hit_test::kRight},        {{99, 79}, hit_test::kBottomRight},
      {{50, 4}, hit_test::kTop},           {{50, 5}, hit_test::kClient},
      {{50, 76}, hit_test::kBottom},       {{50, 40}, hit_test::kClient},
      {{-3, 40}, hit_test::kLeft},         {{120, 90}, hit_test::kBottomRight},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HitTestAnswer(rules, hit_test::kClient, c.point, client), c.expected)
        << c.point.x << ", " << c.point.y;
  }
}

TEST(MagneticRules, AlwaysMoveableTurnsOnlyTheClientAreaIntoACaption) {
  // kMenu is passed as the window's own answer for a point that is not client area; every case
  // expects it back unchanged.
  constexpr int kMenu = 5;
  MagneticRules moveable;
  moveable.alwaysMoveable = true;
  MagneticRules moveableWithZones = moveable;
  moveableWithZones.resize.enabled = true;
  const struct {
    const char* name;
    const MagneticRules& rules;
    int windowAnswer;
    ScreenPoint point;
    int expected;
  } cases[] = {
      {"panel: client stays client", PanelMagneticRules(96), hit_test::kClient, {2, 2}, hit_test::kClient},
      {"panel: the window's answer stands", PanelMagneticRules(96), kMenu, {50, 40}, kMenu},
      {"moveable: client", moveable, hit_test::kClient, {50, 40}, hit_test::kCaption},
      {"moveable: menu stays", moveable, kMenu, {50, 40}, kMenu},
      {"moveable: border zones off", moveable, hit_test::kClient, {1, 1}, hit_test::kCaption},
      {"moveable with zones: zone first", moveableWithZones, hit_test::kClient, {1, 1}, hit_test::kTopLeft},
      {"moveable with zones: middle", moveableWithZones, hit_test::kClient, {50, 40}, hit_test::kCaption},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HitTestAnswer(c.rules, c.windowAnswer, c.point, {100, 80}), c.expected) << c.name;
  }
}

// After a side changes, the ratio is recomputed; after the ratio changes, the width stays and the
// height is derived from it.
TEST(MagneticRules, SettingARatiosSidesOrItsValueKeepsTheOthersInStep) {
  SizeRatio ratio;
  ratio.SetWidth(100);
  ratio.SetHeight(68);
  EXPECT_FLOAT_EQ(ratio.AspectRatio(), 100.0f / 68.0f);
  ratio.SetAspectRatio(1.45f);
  EXPECT_EQ(ratio.Width(), 100);
  // 100 / 1.45 = 68.97, cut to 68.
  EXPECT_EQ(ratio.Height(), 68);  // 68.97, toward zero
  ratio.SetHeight(0);
  EXPECT_EQ(ratio.AspectRatio(), 0.0f);
  ratio.SetAspectRatio(0);
  EXPECT_EQ(ratio.Height(), 0);
  // 100 / 1e-30 lies far above any int, yet the height must still come out positive.
  ratio.SetAspectRatio(1e-30f);  // no overflow, however small
  EXPECT_GT(ratio.Height(), 0);
}

TEST(MagneticRules, CornerDragsMakeTheWidthFollowTheHeight) {
  MagneticRules rules;
  rules.resize.keepRatio = true;
  rules.resize.ratio.SetAspectRatio(2.5f);
  MagneticRules off = rules;
  off.resize.keepRatio = false;
  MagneticRules zero = rules;
  zero.resize.ratio.SetAspectRatio(0);
  // The height 61 - 10 = 51 times 2.5 gives 127.5, cut to 127. Right-hand corners keep the left
  // edge, giving 10 + 127 = 137. Left-hand corners keep the right edge, giving 50 - 127 = -77.
  constexpr ScreenRect proposed{10, 10, 50, 61};  // 51 high: 127.5 wide, toward zero
  const struct {
    const char* name;
    const MagneticRules& rules;
    SizingEdge edge;
    ScreenRect expected;
  } cases[] = {
      {"bottom right", rules, SizingEdge::BottomRight, {10, 10, 137, 61}},
      {"top right", rules, SizingEdge::TopRight, {10, 10, 137, 61}},
      {"bottom left", rules, SizingEdge::BottomLeft, {-77, 10, 50, 61}},
      {"top left", rules, SizingEdge::TopLeft, {-77, 10, 50, 61}},
      {"left", rules, SizingEdge::Left, proposed},
      {"right", rules, SizingEdge::Right, proposed},
      {"top", rules, SizingEdge::Top, proposed},
      {"bottom", rules, SizingEdge::Bottom, proposed},
      {"ratio not kept", off, SizingEdge::BottomRight, proposed},
      {"ratio 0", zero, SizingEdge::BottomRight, proposed},
  };
  for (const auto& c : cases) {
    // KeepRatioWhileSizing changes its rectangle in place, so each case starts from a fresh copy
    // of proposed.
    ScreenRect rect = proposed;
    KeepRatioWhileSizing(c.rules, c.edge, rect);
    EXPECT_EQ(rect, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace zelvar
