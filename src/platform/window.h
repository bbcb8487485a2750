#pragma once
// The one window base: a Window object is linked to its HWND on WM_NCCREATE and every
// message is routed to its HandleMessage, which derived windows override to call their
// named handlers. No exception ever crosses the window procedure: a handler that throws
// is reported through the failure reporter, and its message gets the default handling.
#include <windows.h>

#include <string>

#include "platform/unique_handle.h"

namespace zelvar {

struct WindowClass {
  const wchar_t* name;
  UINT style = 0;
  HCURSOR cursor = nullptr;  // nullptr: the arrow
  HBRUSH background = nullptr;
  HICON icon = nullptr;
};

struct WindowPlacement {
  DWORD exStyle = 0;
  DWORD style = 0;
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT, width = CW_USEDEFAULT, height = CW_USEDEFAULT;
  HWND parent = nullptr;  // the owner, for a top-level window
  HMENU menuOrId = nullptr;
};

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // The window's handle from WM_NCCREATE until WM_NCDESTROY, its teardown included.
  HWND Handle() const noexcept { return window_.get(); }
  bool Exists() const noexcept { return static_cast<bool>(window_); }

  // Inside a catch block of a window procedure (this one, or a subclass's): queues the
  // failure being handled with the failure reporter.
  static void ReportCaughtFailure() noexcept;

 protected:
  bool Create(const WindowClass& windowClass, const std::wstring& caption,
              const WindowPlacement& placement);
  void Destroy() noexcept;

  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  UniqueWindow window_;
};

// Registers a window class the first time it is asked for; later calls are free.
bool EnsureWindowClass(const WindowClass& windowClass, WNDPROC procedure);

}  // namespace zelvar
