/*
 * Turns a stored colour into a paintable one, asking the system for system colours.
 */
#include "widgets/screen_colour_win.h"

namespace zelvar {

COLORREF ScreenColour(std::uint32_t colour) {
  if ((colour & 0xFF000000u) == 0x80000000u) return ::GetSysColor(static_cast<int>(colour & 0xFFu));
  return colour & 0x00FFFFFFu;
}

}  // namespace zelvar
