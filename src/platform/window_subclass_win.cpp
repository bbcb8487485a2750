#include "platform/window_subclass.h"

#include <commctrl.h>

#include "platform/window.h"

namespace zelvar {

WindowSubclass::WindowSubclass(HWND window, Handler handler) : handler_(std::move(handler)) {
  // The object's address is the subclass id, so several subclasses of one window never
  // meet.
  const auto id = reinterpret_cast<UINT_PTR>(this);
  if (window && ::SetWindowSubclass(window, &WindowSubclass::Procedure, id, id)) window_ = window;
}

WindowSubclass::~WindowSubclass() {
  if (window_ && ::IsWindow(window_)) {
    ::RemoveWindowSubclass(window_, &WindowSubclass::Procedure, reinterpret_cast<UINT_PTR>(this));
  }
}

LRESULT CALLBACK WindowSubclass::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
  auto& subclass = *reinterpret_cast<WindowSubclass*>(self);
  if (message == WM_NCDESTROY) {
    // The window goes first: nothing is left to give back.
    ::RemoveWindowSubclass(window, &WindowSubclass::Procedure, reinterpret_cast<UINT_PTR>(&subclass));
    subclass.window_ = nullptr;
    return ::DefSubclassProc(window, message, wParam, lParam);
  }
  try {
    LRESULT result = 0;
    if (subclass.handler_(message, wParam, lParam, result)) return result;
  } catch (...) {
    Window::ReportCaughtFailure();
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace zelvar
