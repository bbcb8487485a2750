#include "system/single_instance_win.h"

#include "system/instance_name.h"

namespace zelvar {
namespace {

HWND FindOtherCopy(const std::wstring& title, const wchar_t* applicationClass) {
  const DWORD self = ::GetCurrentProcessId();
  for (HWND window = nullptr; (window = ::FindWindowExW(nullptr, window, applicationClass, title.c_str()));) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != self) return window;
  }
  return nullptr;
}

}  // namespace

SingleInstance::SingleInstance(const std::wstring& title, const wchar_t* applicationClass)
    : mark_(::GlobalAddAtomW(InstanceName(title).c_str())), other_(FindOtherCopy(title, applicationClass)) {}

// Asynchronous: the other copy's thread does the work, so a copy that hangs cannot hold
// this one at its start. A minimised copy is restored as its taskbar button restores
// it, so that it shows its windows again, not only the application window. Otherwise
// the window the user last worked in comes forward: the application window is hidden
// while the program lives in the tray, and its windows would stay behind.
void SingleInstance::BringOtherCopyForward() const {
  if (!other_) return;
  if (::IsIconic(other_)) {
    ::PostMessageW(other_, WM_SYSCOMMAND, SC_RESTORE, 0);
    ::SetForegroundWindow(other_);
    return;
  }
  HWND forward = ::GetLastActivePopup(other_);
  if (!::IsWindowVisible(forward)) forward = other_;
  ::SetWindowPos(forward, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
  ::SetForegroundWindow(forward);
}

}  // namespace zelvar
