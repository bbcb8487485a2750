/*
 * Puts a window's drags, hit tests and resizes through the magnetic rules by seeing its messages
 * first through a WindowSubclass. Each handled message is turned into the rules' own types,
 * changed by the rules, and written back into the message. A drag is snapped against the monitor
 * the proposed rectangle lands on, sized by the window's current rectangle.
 */
#include "minimode/magnetic_window_win.h"

#include <windowsx.h>

#include <commctrl.h>

#include "minimode/monitor_areas_win.h"
#include "minimode/screen_rect_win.h"

namespace zelvar {

MagneticWindow::MagneticWindow(HWND window, MagneticRules rules)
    : window_(window),
      rules_(rules),
      subclass_(window, [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return OnMessage(message, wParam, lParam, result);
      }) {}

bool MagneticWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_MOVING: {
      RECT& proposed = *reinterpret_cast<RECT*>(lParam);
      RECT now;
      ::GetWindowRect(window_, &now);
      ScreenRect snapped = FromRect(proposed);
      // The edges of the screen the window is being dragged onto, not the primary one's.
      SnapWhileMoving(rules_, snapped, FromRect(now).Size(), MonitorAreasAt(snapped).screen);
      proposed = ToRect(snapped);
      return false;
    }
    case WM_NCHITTEST: {
      // The window's own answer comes first; the rules start from it.
      const LRESULT own = ::DefSubclassProc(window_, message, wParam, lParam);
      POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ::ScreenToClient(window_, &point);
      RECT client;
      ::GetClientRect(window_, &client);
      // GetClientRect's left and top are always 0, so right and bottom give the client size.
      result = HitTestAnswer(rules_, static_cast<int>(own), {point.x, point.y}, {client.right, client.bottom});
      return true;
    }
    // The proposed rectangle is changed in place, and TRUE tells the system it was.
    case WM_SIZING: {
      RECT& proposed = *reinterpret_cast<RECT*>(lParam);
      ScreenRect sized = FromRect(proposed);
      KeepRatioWhileSizing(rules_, static_cast<SizingEdge>(wParam), sized);
      proposed = ToRect(sized);
      result = TRUE;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zelvar
