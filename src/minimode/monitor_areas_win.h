#pragma once
// The monitors as the panel's placement and snapping see them: each one's whole screen
// and its work area (the screen without the taskbar), in desktop pixels.
#include <vector>

#include "minimode/screen_rect.h"

namespace zelvar {

struct MonitorAreas {
  ScreenRect screen;
  ScreenRect work;
};

// The monitor that holds most of `rect`, or the nearest one when none holds any of it.
MonitorAreas MonitorAreasAt(const ScreenRect& rect);

// The work area of every monitor.
std::vector<ScreenRect> AllWorkAreas();

}  // namespace zelvar
