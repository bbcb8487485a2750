/*
 * Turns skin parts into GDI regions, joins them with CombineRgn into one, and gives the result to
 * the window with SetWindowRgn.
 */
#include "minimode/skin_region_win.h"

#include <vector>

namespace zelvar {
namespace {

UniqueRegion RegionOf(const RoundRectPart& part) {
  const ScreenRect& b = part.bounds;
  return UniqueRegion(::CreateRoundRectRgn(b.left, b.top, b.right, b.bottom, part.corner.width, part.corner.height));
}

UniqueRegion RegionOf(const PolygonPart& part) {
  std::vector<POINT> corners;
  corners.reserve(part.corners.size());
  for (const ScreenPoint& corner : part.corners) corners.push_back({corner.x, corner.y});
  return UniqueRegion(::CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), WINDING));
}

}  // namespace

std::optional<UniqueRegion> JoinedRegion(std::span<const SkinPart> parts) {
  // Stays empty until the first part with an area, so parts without area give no region.
  UniqueRegion joined;
  for (const SkinPart& part : parts) {
    if (!HasArea(part)) continue;
    UniqueRegion region = std::visit([](const auto& shape) { return RegionOf(shape); }, part);
    // A failed region or join gives nothing, so the window never gets a partial outline.
    if (!region) return std::nullopt;
    if (!joined) {
      joined = std::move(region);
      continue;
    }
    // The union is written back into joined, which keeps growing part by part.
    if (::CombineRgn(joined.get(), joined.get(), region.get(), RGN_OR) == ERROR) return std::nullopt;
  }
  return joined;
}

bool SetOutline(HWND window, std::span<const SkinPart> parts) {
  std::optional<UniqueRegion> outline = JoinedRegion(parts);
  if (!outline) return false;
  // Once given, the region belongs to the window; a refused one is still ours to free.
  if (!::SetWindowRgn(window, outline->get(), TRUE)) return false;
  outline->release();
  return true;
}

}  // namespace zelvar
