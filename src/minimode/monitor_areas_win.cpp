/*
 * Asks the window system for monitor rectangles: the screen and work area of the monitor nearest a
 * rectangle, or every monitor's work area, gathered into a vector.
 */
#include "minimode/monitor_areas_win.h"

#include "minimode/screen_rect_win.h"

namespace zelvar {
namespace {

MONITORINFO InfoOf(HMONITOR monitor) {
  // cbSize gets the struct's size before the call, as GetMonitorInfoW needs.
  MONITORINFO info{sizeof info};
  ::GetMonitorInfoW(monitor, &info);
  return info;
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  reinterpret_cast<std::vector<ScreenRect>*>(areas)->push_back(FromRect(InfoOf(monitor).rcWork));
  // TRUE goes on to the next monitor.
  return TRUE;
}

}  // namespace

MonitorAreas MonitorAreasAt(const ScreenRect& rect) {
  const RECT bounds = ToRect(rect);
  const MONITORINFO info = InfoOf(::MonitorFromRect(&bounds, MONITOR_DEFAULTTONEAREST));
  return {FromRect(info.rcMonitor), FromRect(info.rcWork)};
}

std::vector<ScreenRect> AllWorkAreas() {
  std::vector<ScreenRect> areas;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

}  // namespace zelvar
