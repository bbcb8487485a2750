#pragma once
// Puts a handler in front of the procedure of a window this code did not create (a
// form that a component sits on). The handler sees each message first and returns true
// to consume it; everything else goes on to the window's previous procedure. The
// previous procedure is given back when the owner ends, in any order among several.
#include <windows.h>

#include <functional>

namespace zelvar {

class WindowSubclass {
 public:
  // Returns true to consume the message, with its answer in `result`.
  using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  WindowSubclass(HWND window, Handler handler);
  WindowSubclass(const WindowSubclass&) = delete;
  WindowSubclass& operator=(const WindowSubclass&) = delete;
  ~WindowSubclass();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);

  HWND window_ = nullptr;
  Handler handler_;
};

}  // namespace zelvar
