#pragma once
// The MiniMode panel's size and the places of its captions: one line per caption, 12
// pixels apart from 8 pixels down, 8 pixels of margin below the last, all in 96-DPI
// pixels and scaled to the monitor's DPI.
#include <cstddef>
#include <vector>

#include "minimode/screen_rect.h"

namespace zelvar {

// A caption's line in device pixels; its width is that of its text.
struct CaptionLine {
  int left = 0;
  int top = 0;
  int height = 0;

  bool operator==(const CaptionLine&) const = default;
};

struct PanelLayout {
  ScreenSize client;
  std::vector<CaptionLine> captions;
};

// 16 + 12 n pixels high at 96 DPI for n captions; 160 wide.
PanelLayout LayOutPanel(std::size_t captionCount, unsigned dpi);

}  // namespace zelvar
