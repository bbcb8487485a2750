/*
 * Decides which outline parts have an area, and builds the panel's single rounded rectangle with
 * DPI-scaled corners.
 */
#include "minimode/skin_parts.h"

#include "widgets/dpi_scale.h"

namespace zelvar {
namespace {

constexpr int kPanelCorner = 50;

}  // namespace

bool HasArea(const SkinPart& part) {
  if (const auto* polygon = std::get_if<PolygonPart>(&part)) return polygon->corners.size() >= 3;
  const ScreenRect box = CoveredBox(std::get<RoundRectPart>(part));
  return box.Width() > 0 && box.Height() > 0;
}

ScreenRect CoveredBox(const RoundRectPart& part) {
  return {part.bounds.left, part.bounds.top, part.bounds.right - 1, part.bounds.bottom - 1};
}

std::vector<SkinPart> PanelOutline(ScreenSize client, unsigned dpi) {
  const int corner = ScaleToDpi(kPanelCorner, dpi);
  // One pixel past the client area each way, since the system leaves out the last column and row;
  // a 160 x 40 client gives bounds of 161 x 41.
  return {RoundRectPart{{0, 0, client.width + 1, client.height + 1}, {corner, corner}}};
}

}  // namespace zelvar
