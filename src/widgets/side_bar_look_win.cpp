/*
 * Paints a two-colour rectangle gradient with GDI's gradient fill. Each 8-bit colour channel is
 * widened to the 16-bit channel a gradient vertex takes.
 */
#include "widgets/side_bar_look_win.h"

namespace zelvar::side_bar {
namespace {

TRIVERTEX Corner(LONG x, LONG y, COLORREF colour) {
  // Shifting by 8 puts the channel in the high byte, so 168 becomes 0xA800.
  return {x, y, static_cast<COLOR16>(GetRValue(colour) << 8), static_cast<COLOR16>(GetGValue(colour) << 8),
          static_cast<COLOR16>(GetBValue(colour) << 8), 0xFF00};
}

}  // namespace

void FillGradient(HDC dc, const RECT& area, COLORREF from, COLORREF to, bool downwards) {
  TRIVERTEX corners[] = {Corner(area.left, area.top, from), Corner(area.right, area.bottom, to)};
  // Vertex 0 is the top left corner with `from`, and vertex 1 is the bottom right corner with
  // `to`.
  GRADIENT_RECT rect{0, 1};
  ::GdiGradientFill(dc, corners, 2, &rect, 1, downwards ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

}  // namespace zelvar::side_bar
