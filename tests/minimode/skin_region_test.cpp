// The outline the skin parts make, as the window system's regions hold it.
#include "minimode/skin_region_win.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "platform/form.h"

namespace zelvar {
namespace {

// A polygon of many corners round a circle.
PolygonPart Circle(ScreenPoint centre, int radius, int corners) {
  // Corners are spread at equal angle steps and rounded to whole pixels; with 2000 corners on
  // radius 100, a step is about 0.3 pixel, so neighbouring corners often round to the same point.
  PolygonPart part;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / corners;
    part.corners.push_back({centre.x + static_cast<int>(std::lround(radius * std::cos(angle))),
                            centre.y + static_cast<int>(std::lround(radius * std::sin(angle)))});
  }
  return part;
}

// The hypotenuse runs from (40, 0) to (0, 40), so (35, 35), where x + y is 70, lies outside.
const PolygonPart kTriangle{{{0, 0}, {40, 0}, {0, 40}}};
// With corners of 50, points just inside the box's corner such as (61, 11) fall outside, and the
// last column and row, x 160 and y 59, are left out.
const RoundRectPart kRoundRect{{60, 10, 161, 60}, {50, 50}};

TEST(SkinRegion, TheUnionOfEveryPartWithAnArea) {
  const struct {
    const char* name;
    std::vector<SkinPart> parts;
    std::vector<POINT> inside;
    std::vector<POINT> outside;
  } cases[] = {
      {"a triangle beside a rounded rectangle", {kTriangle, kRoundRect}, {{5, 5}, {110, 35}, {110, 58}},
       {{35, 35}, {50, 5}, {61, 11}, {160, 59}}},
      {"a polygon of two corners adds nothing", {PolygonPart{{{0, 0}, {100, 100}}}, kRoundRect}, {{110, 35}},
       {{5, 5}, {50, 50}}},
      {"two thousand corners", {Circle({200, 200}, 100, 2000)}, {{200, 200}, {200, 101}, {299, 200}},
       {{200, 95}, {125, 125}, {305, 200}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<UniqueRegion> region = JoinedRegion(c.parts);
    ASSERT_TRUE(region && *region);
    for (const POINT p : c.inside) EXPECT_TRUE(::PtInRegion(region->get(), p.x, p.y)) << p.x << ", " << p.y;
    for (const POINT p : c.outside) EXPECT_FALSE(::PtInRegion(region->get(), p.x, p.y)) << p.x << ", " << p.y;
  }
}

TEST(SkinRegion, PartsWithoutAreaLeaveNoRegion) {
  for (const std::vector<SkinPart>& parts :
       {std::vector<SkinPart>{}, {PolygonPart{{{3, 3}}}, RoundRectPart{{0, 0, 1, 40}, {50, 50}}}}) {
    // Parts with no area still build: the optional is set, but the region it holds is empty and
    // converts to false.
    const std::optional<UniqueRegion> region = JoinedRegion(parts);
    ASSERT_TRUE(region);
    EXPECT_FALSE(*region);
  }
}

// More handles than a process may hold at once: a region lost on every build would make
// the builds fail long before the end.
constexpr int kMoreThanAnyHandleTable = 70000;

TEST(SkinRegion, BuildingTheOutlineAgainAndAgainLeavesNoRegionBehind) {
  const std::vector<SkinPart> parts{kTriangle, kRoundRect};
  for (int i = 0; i < kMoreThanAnyHandleTable; ++i) {
    // The region is released at the end of each iteration; ASSERT stops at the first failed build,
    // and the streamed index shows how many succeeded.
    const std::optional<UniqueRegion> region = JoinedRegion(parts);
    ASSERT_TRUE(region && *region) << "build " << i;
  }
}

class ShapedForm final : public Form {
 public:
  // A borderless popup of 200 x 100, so the outline's test points lie inside the window; creation
  // happens in the constructor, and Exists reports whether it worked.
  ShapedForm() : Form("shaped") {
    WindowPlacement placement;
    placement.style = WS_POPUP;
    placement.width = 200;
    placement.height = 100;
    CreateForm(WindowClass{L"ZelvarShapedTestForm"}, L"Shaped", placement);
  }
};

// The window keeps the region it is given; without parts it is a rectangle again.
TEST(SkinRegion, TheWindowTakesTheOutlineAndGivesItUp) {
  ShapedForm form;
  ASSERT_TRUE(form.Exists());
  ASSERT_TRUE(SetOutline(form.Handle(), std::vector<SkinPart>{kTriangle, kRoundRect}));
  // A placeholder region that GetWindowRgn fills with a copy of the window's region.
  const UniqueRegion held(::CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(::GetWindowRgn(form.Handle(), held.get()), ERROR);
  EXPECT_TRUE(::PtInRegion(held.get(), 5, 5));
  EXPECT_FALSE(::PtInRegion(held.get(), 35, 35));

  // An empty part list takes the region away, so GetWindowRgn then finds none and returns ERROR.
  ASSERT_TRUE(SetOutline(form.Handle(), {}));
  EXPECT_EQ(::GetWindowRgn(form.Handle(), held.get()), ERROR) << "no outline: the whole window";
}

}  // namespace
}  // namespace zelvar
