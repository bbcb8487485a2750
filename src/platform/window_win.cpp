#include "platform/window.h"

#include "platform/text_codec.h"

namespace zelvar {
namespace {

std::function<void(const std::wstring&)>& FailureReporter() {
  static std::function<void(const std::wstring&)> reporter;
  return reporter;
}

}  // namespace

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

void Window::SetFailureReporter(std::function<void(const std::wstring&)> reporter) {
  FailureReporter() = std::move(reporter);
}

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

void Window::Destroy() noexcept { window_.reset(); }

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandling(message, wParam, lParam);
}

LRESULT Window::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(Handle(), message, wParam, lParam);
}

void Window::ReportFailure(const wchar_t* what) noexcept {
  try {
    if (FailureReporter()) FailureReporter()(what);
  } catch (...) {
    // Nothing more can be done from inside a window procedure.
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
  } catch (const std::exception& failure) {
    ReportFailure(AnsiToWide(failure.what()).c_str());
  } catch (...) {
    ReportFailure(L"Unexpected failure");
  }
  if (message == WM_NCDESTROY) {
    // The window is gone; the object may outlive it but must not destroy it again.
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->window_.release();
  }
  return result;
}

}  // namespace zelvar
