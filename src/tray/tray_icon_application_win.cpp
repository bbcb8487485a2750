/*
 * Ties a tray icon to the application and to the form that owns it. Messages reach it by two
 * routes. ApplicationMessage sees the application's hooked messages. OwnerMessage sees the owner
 * window's messages through a subclass, which is made once that window exists. Minimising or
 * closing the owner can send the main form into the tray, and HideApplicationForm and
 * ShowApplicationForm take it out of view and back.
 */
#include "platform/application.h"
#include "platform/form.h"
#include "platform/window_subclass.h"
#include "tray/tray_icon.h"

namespace zelvar {

bool TrayIcon::OwnerIsWindow() const { return dynamic_cast<Window*>(Owner()) != nullptr; }

void TrayIcon::AttachOwnerWindow() {
  // A form makes its window after its members, so this may have to wait for loading.
  auto* owner = dynamic_cast<Window*>(Owner());
  // Runs once only: later calls, an owner that is not a Window, or a window without its handle yet
  // do nothing.
  if (ownerSubclass_ || !owner || !owner->Exists()) return;
  ownerSubclass_ = std::make_unique<WindowSubclass>(
      owner->Handle(), [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return OwnerMessage(message, wParam, lParam, result);
      });
}

void TrayIcon::ApplicationMessage(UINT message, WPARAM wParam) {
  Application& application = Application::Instance();
  // The low four bits of a WM_SYSCOMMAND wParam are used by the system, hence the 0xFFF0 mask.
  if (message == WM_SIZE && wParam == SIZE_MINIMIZED && minimizeToTray_) {
    MinimizeIntoTray();
  } else if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_RESTORE && application.MainForm()) {
    application.MainForm()->Show();
  }
}

bool TrayIcon::OwnerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  Application& application = Application::Instance();
  const HWND owner = dynamic_cast<Window&>(*Owner()).Handle();
  // lParam 0 marks a show made by a ShowWindow call. The form is then brought forward, and false
  // still lets it handle the message.
  if (message == WM_SHOWWINDOW && wParam == TRUE && lParam == 0) {
    application.BringToFront();
    ::SetForegroundWindow(owner);
    return false;
  }
  const bool parentClosing =
      message == WM_SHOWWINDOW && wParam == FALSE && lParam == SW_PARENTCLOSING && !application.Terminated();
  const bool minimizing = message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MINIMIZE;
  // This needs both minimizeToTray_ and an OnMinimizeToTray handler. Answering true with result 1
  // claims the message in place of the owner's minimise or close.
  if ((parentClosing || minimizing) && minimizeToTray_ && OnMinimizeToTray) {
    Raise(OnMinimizeToTray, *this);
    MinimizeIntoTray();
    result = 1;
    return true;
  }
  return false;
}

void TrayIcon::MinimizeIntoTray() {
  HideApplicationForm();
  AddTrayIcon();
}

void TrayIcon::HideTaskbarButton() {
  const HWND window = Application::Instance().Handle();
  // Acts only on a visible window; a null handle does nothing.
  if (window && ::IsWindowVisible(window)) ::ShowWindow(window, SW_HIDE);
}

void TrayIcon::HideApplicationForm() {
  Form* mainForm = Application::Instance().MainForm();
  if (!OwnerIsWindow() || !mainForm) return;
  mainForm->Hide();
  HideTaskbarButton();
}

void TrayIcon::ShowApplicationForm() {
  Application& application = Application::Instance();
  Form* mainForm = application.MainForm();
  if (!OwnerIsWindow() || !mainForm) return;
  application.Restore();
  // A minimised main form is restored explicitly before it is shown.
  if (::IsIconic(mainForm->Handle())) ::ShowWindow(mainForm->Handle(), SW_RESTORE);
  mainForm->Show();
  application.BringToFront();
}

}  // namespace zelvar
