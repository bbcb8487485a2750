#pragma once
// The areas that make a borderless window's outline, in the window's client
// coordinates: rounded rectangles and polygons, joined into one region by the shell.
#include <variant>
#include <vector>

#include "minimode/screen_rect.h"

namespace zelvar {

// As the window system builds a rounded-rectangle region: `bounds` with a corner
// ellipse of `corner`, the right column and bottom row of `bounds` left out.
struct RoundRectPart {
  ScreenRect bounds;
  ScreenSize corner;

  bool operator==(const RoundRectPart&) const = default;
};

// Any number of corners, closed back to the first, filled by the winding rule.
struct PolygonPart {
  std::vector<ScreenPoint> corners;

  bool operator==(const PolygonPart&) const = default;
};

using SkinPart = std::variant<RoundRectPart, PolygonPart>;

// A part without area adds nothing to the outline: a polygon of fewer than three
// corners, or a rounded rectangle that leaves no pixel.
bool HasArea(const SkinPart& part);

// The pixels a rounded-rectangle part covers, the right and bottom edges outside as for
// any rectangle: `bounds` less its last column and row.
ScreenRect CoveredBox(const RoundRectPart& part);

// The MiniMode panel's outline for its client area at `dpi`: one rounded rectangle
// over the whole client area, bottom row and right column included, with 50 x 50 pixel
// corners at 96 DPI.
std::vector<SkinPart> PanelOutline(ScreenSize client, unsigned dpi);

}  // namespace zelvar
