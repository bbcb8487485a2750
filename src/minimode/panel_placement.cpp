#include "minimode/panel_placement.h"

#include <algorithm>
#include <initializer_list>

namespace zelvar {
namespace {

bool Meets(const ScreenRect& a, const ScreenRect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// How far apart two rectangles are, squared; 0 for rectangles that touch or overlap.
// A stored place may lie anywhere an int reaches, so the sum is taken in double.
double DistanceSquared(const ScreenRect& a, const ScreenRect& b) {
  const auto gap = [](int lowEnd, int highStart) { return std::max(0.0, static_cast<double>(highStart) - lowEnd); };
  const double dx = std::max(gap(a.right, b.left), gap(b.right, a.left));
  const double dy = std::max(gap(a.bottom, b.top), gap(b.bottom, a.top));
  return dx * dx + dy * dy;
}

// The start of a span of `size` as near to `start` as fits between `low` and `high`;
// `low` when it does not fit.
int Fit(int start, int size, int low, int high) { return std::max(low, std::min(start, high - size)); }

}  // namespace

std::optional<ScreenPoint> CornerPlace(PanelPosition position, const ScreenRect& workArea, ScreenSize panel) {
  const int left = workArea.left;
  const int right = workArea.right - panel.width;
  const int top = workArea.top;
  const int bottom = workArea.bottom - panel.height;
  switch (position) {
    case PanelPosition::LeftTop:
      return ScreenPoint{left, top};
    case PanelPosition::LeftBottom:
      return ScreenPoint{left, bottom};
    case PanelPosition::RightTop:
      return ScreenPoint{right, top};
    case PanelPosition::RightBottom:
      return ScreenPoint{right, bottom};
    case PanelPosition::Center:
      break;
  }
  return std::nullopt;
}

std::optional<ScreenPoint> CornerPlace(std::string_view keyword, const ScreenRect& workArea, ScreenSize panel) {
  const std::optional<PanelPosition> position = PositionOfKeyword(keyword);
  if (!position) return std::nullopt;
  return CornerPlace(*position, workArea, panel);
}

PanelPosition PositionAt(ScreenPoint topLeft, ScreenSize panel, const ScreenRect& workArea) {
  for (const PanelPosition corner :
       {PanelPosition::LeftTop, PanelPosition::LeftBottom, PanelPosition::RightTop, PanelPosition::RightBottom}) {
    if (CornerPlace(corner, workArea, panel) == topLeft) return corner;
  }
  return PanelPosition::Center;
}

ScreenRect BringIntoView(const ScreenRect& panel, std::span<const ScreenRect> workAreas) {
  if (workAreas.empty() || std::ranges::any_of(workAreas, [&](const ScreenRect& area) { return Meets(panel, area); })) {
    return panel;
  }
  const ScreenRect& nearest = *std::ranges::min_element(
      workAreas, {}, [&](const ScreenRect& area) { return DistanceSquared(panel, area); });
  const ScreenSize size = panel.Size();
  return RectAt({Fit(panel.left, size.width, nearest.left, nearest.right),
                 Fit(panel.top, size.height, nearest.top, nearest.bottom)},
                size);
}

}  // namespace zelvar
