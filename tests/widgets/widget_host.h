#pragma once
// A top-level window for the widget suites to put controls on: it paints a white face
// for them and records the notifications they send it.
#include <windows.h>

#include <vector>

#include "platform/window.h"
#include "support/message_pump_win.h"

namespace zelvar::test {

struct Notification {
  int id;
  WORD code;
};

class WidgetHost final : public Window {
 public:
  WidgetHost() {
    WindowPlacement placement;
    placement.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE;
    placement.exStyle = WS_EX_CONTROLPARENT;
    placement.x = placement.y = 40;
    placement.width = 600;
    placement.height = 480;
    Create(WindowClass{L"ZelvarWidgetHost"}, L"host", placement);
  }

  std::vector<Notification> notifications;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND) {
      notifications.push_back({LOWORD(wParam), HIWORD(wParam)});
      return 0;
    }
    if (message == WM_PRINTCLIENT || message == WM_ERASEBKGND) {
      RECT client;
      ::GetClientRect(Handle(), &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
      return 1;
    }
    return DefaultHandling(message, wParam, lParam);
  }
};

using test_support::PumpFor;
using test_support::PumpUntil;

inline LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

}  // namespace zelvar::test
