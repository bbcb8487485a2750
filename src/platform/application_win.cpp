#include "platform/application.h"

#include <algorithm>

#include "platform/form.h"

namespace zelvar {

Application& Application::Instance() {
  static Application application;
  return application;
}

bool Application::Initialize() {
  if (Exists()) return true;
  // A zero-sized popup that owns the taskbar button of the whole program while it is
  // shown. It is made hidden: the program lives in the tray, whose start-up hides the
  // button anyway, and a window made visible is activated at once, which under Wine loads
  // the COM libraries in the middle of the start (some tens of milliseconds before the
  // tray icon, and 0.7 MB) for a window that no one sees.
  WindowPlacement placement;
  placement.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  const int x = ::GetSystemMetrics(SM_CXSCREEN) / 2, y = ::GetSystemMetrics(SM_CYSCREEN) / 2;
  placement.x = x;
  placement.y = y;
  placement.width = 0;
  placement.height = 0;
  WindowClass windowClass{kWindowClassName};
  windowClass.icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  if (!Create(windowClass, title_, placement)) return false;
  ::SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void Application::SetTitle(const std::wstring& title) {
  title_ = title;
  if (Exists()) ::SetWindowTextW(Handle(), title_.c_str());
}

void Application::FormCreated(Form& form) {
  if (!mainForm_) mainForm_ = &form;
}

void Application::FormDestroyed(Form& form) {
  if (mainForm_ == &form) mainForm_ = nullptr;
}

void Application::Minimize() {
  if (Exists()) ::ShowWindow(Handle(), SW_MINIMIZE);
}

void Application::Restore() {
  if (Exists() && ::IsIconic(Handle())) ::ShowWindow(Handle(), SW_RESTORE);
}

void Application::BringToFront() {
  if (Exists()) ::SetForegroundWindow(Handle());
}

void Application::Terminate() {
  terminated_ = true;
  ::PostQuitMessage(0);
}

int Application::Run() {
  if (mainForm_ && showMainForm_) mainForm_->Show();
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  terminated_ = true;
  return static_cast<int>(message.wParam);
}

int Application::AddHook(MessageHook hook) {
  hooks_.emplace_back(nextHookId_, std::move(hook));
  return nextHookId_++;
}

void Application::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const auto& entry) { return entry.first == id; });
}

LRESULT Application::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A hook may remove itself or others while it runs.
  for (const auto& [id, hook] : std::vector(hooks_)) {
    LRESULT result = 0;
    if (hook(message, wParam, lParam, result)) return result;
  }
  switch (message) {
    case WM_CLOSE:
      if (mainForm_) ::PostMessageW(mainForm_->Handle(), WM_CLOSE, 0, 0);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE && mainForm_) {
        ::ShowWindow(mainForm_->Handle(), SW_HIDE);
        return DefaultHandling(message, wParam, lParam);
      }
      if ((wParam & 0xFFF0) == SC_RESTORE && mainForm_) {
        const LRESULT result = DefaultHandling(message, wParam, lParam);
        mainForm_->Show();
        return result;
      }
      break;
    default:
      break;
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace zelvar
