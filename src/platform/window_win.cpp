#include "platform/window.h"

#include <exception>

#include "platform/failure_reporter_win.h"
#include "platform/text_codec.h"

namespace zelvar {

bool EnsureWindowClass(const WindowClass& windowClass, WNDPROC procedure) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{sizeof existing};
  if (::GetClassInfoExW(instance, windowClass.name, &existing)) return true;
  WNDCLASSEXW wc{sizeof wc};
  wc.style = windowClass.style;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = windowClass.cursor ? windowClass.cursor : ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = windowClass.background;
  wc.hIcon = windowClass.icon;
  wc.lpszClassName = windowClass.name;
  return ::RegisterClassExW(&wc) != 0;
}

Window::~Window() { Destroy(); }

bool Window::Create(const WindowClass& windowClass, const std::wstring& caption,
                    const WindowPlacement& p) {
  if (Exists() || !EnsureWindowClass(windowClass, &Window::Procedure)) return false;
  // The handle is adopted in Procedure on WM_NCCREATE, so handlers that run during
  // creation already see it.
  const HWND created = ::CreateWindowExW(p.exStyle, windowClass.name, caption.c_str(), p.style,
                                         p.x, p.y, p.width, p.height, p.parent, p.menuOrId,
                                         ::GetModuleHandleW(nullptr), this);
  return created != nullptr;
}

// The handle stays with the object until WM_NCDESTROY, so the teardown messages reach
// this window's handlers and the default handling with the window they belong to.
void Window::Destroy() noexcept {
  if (Exists() && ::IsWindow(Handle())) ::DestroyWindow(Handle());
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandling(message, wParam, lParam);
}

LRESULT Window::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(Handle(), message, wParam, lParam);
}

void Window::ReportCaughtFailure() noexcept {
  try {
    throw;
  } catch (const std::exception& failure) {
    try {
      FailureReporter::Queue(AnsiToWide(failure.what()));
    } catch (...) {
      FailureReporter::Queue(L"Unexpected failure");
    }
  } catch (...) {
    FailureReporter::Queue(L"Unexpected failure");
  }
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_.reset(hwnd);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (!self) return ::DefWindowProcW(hwnd, message, wParam, lParam);

  LRESULT result = 0;
  try {
    result = self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    ReportCaughtFailure();
    result = ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    // The window is gone; the object may outlive it but must not destroy it again.
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->window_.release();
  }
  return result;
}

}  // namespace zelvar
