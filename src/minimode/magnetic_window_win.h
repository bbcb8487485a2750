#pragma once
// Puts the magnetic rules on a window: it snaps to the edges of the screen it is
// dragged on, and answers hit tests and keeps its ratio while sized as the rules say.
// It sees the window's messages before the window does, for as long as it lives.
#include <windows.h>

#include "minimode/magnetic_rules.h"
#include "platform/window_subclass.h"

namespace zelvar {

class MagneticWindow {
 public:
  MagneticWindow(HWND window, MagneticRules rules);

  // A DPI change brings margins of another size.
  void SetRules(const MagneticRules& rules) { rules_ = rules; }

 private:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  HWND window_;
  MagneticRules rules_;
  WindowSubclass subclass_;
};

}  // namespace zelvar
