#pragma once
// The one window base: a Window object is linked to its HWND on WM_NCCREATE and every
// message is routed to its HandleMessage, which derived windows override to call their
// named handlers. No exception ever crosses the window procedure.
#include <windows.h>

#include <exception>
#include <functional>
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

  HWND Handle() const noexcept { return window_.get(); }
  bool Exists() const noexcept { return static_cast<bool>(window_); }

  // A handler that threw: the program shows what went wrong and runs on. Set once by
  // the application; without one the failure is only dropped.
  static void SetFailureReporter(std::function<void(const std::wstring&)> reporter);
  // For procedures outside this class (subclassed windows) that catch a handler's failure.
  static void ReportFailure(const wchar_t* what) noexcept;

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
