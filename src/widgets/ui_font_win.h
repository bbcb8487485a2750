#pragma once
// The one font of the user interface, the system's message font, at a screen's DPI, and
// its variations for titles, links and the side bar's upright captions.
#include <windows.h>

#include "platform/unique_handle.h"

namespace zelvar {

struct FontStyle {
  int designHeight = 0;  // character height in pixels at 96 DPI; 0 keeps the system's
  // The height of a whole line (the character cell) in pixels at 96 DPI, for text set
  // at a fixed pitch; it takes the place of designHeight. 0 keeps the system's.
  int designLineHeight = 0;
  LONG weight = 0;       // FW_*; 0 keeps the system's
  bool underline = false;
  int escapement = 0;    // tenths of a degree, counter-clockwise (2700: read downwards)
};

UniqueFont CreateUiFont(UINT dpi, const FontStyle& style = {});

}  // namespace zelvar
