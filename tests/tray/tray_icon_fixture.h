#pragma once
// A tray icon as the program sets up trayIcon_: on the main form, with the program's
// picture and tip, visible and loaded; every event it raises is written to `log`.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/icon.h"
#include "tray/tray_icon.h"
#include "tray/tray_icon_handler.h"
#include "tray_test_support.h"

namespace zelvar::test {

// Notes double clicks through the notification, so that no OnDblClick handler has to be
// bound (a bound one makes clicks wait).
class ObservedTrayIcon final : public TrayIcon {
 public:
  ObservedTrayIcon(Component* owner, NotifyIconShell& shell, std::vector<std::string>& log)
      : TrayIcon(owner, "trayIcon_", shell), log_(log) {}

 protected:
  void DblClick() override {
    log_.push_back("dblclick");
    TrayIcon::DblClick();
  }

 private:
  std::vector<std::string>& log_;
};

class TrayIconTest : public ::testing::Test {
 protected:
  TrayIconTest() {
    icon.SetIcon(LoadSmallIcon(::GetModuleHandleW(nullptr), 1, SystemDpi()).get());
    icon.SetHint(L"Zelvar");
    icon.SetIconVisible(true);
    form.NotifyLoaded();
    icon.OnClick = [this](Component&) { log.push_back("click"); };
    icon.OnMouseDown = [this](Component&, MouseButton button, ShiftState, int, int) {
      log.push_back("down " + Name(button));
    };
    icon.OnMouseUp = [this](Component&, MouseButton button, ShiftState, int, int) {
      log.push_back("up " + Name(button));
    };
    icon.OnMouseMove = [this](Component&, ShiftState, int, int) { log.push_back("move"); };
    icon.OnMouseEnter = [this](Component&) { log.push_back("enter"); };
    icon.OnMouseExit = [this](Component&) { log.push_back("exit"); };
    icon.OnBalloonHintShow = [this](Component&) { log.push_back("balloon shown"); };
    icon.OnBalloonHintHide = [this](Component&) { log.push_back("balloon hidden"); };
    icon.OnBalloonHintTimeout = [this](Component&) { log.push_back("balloon timed out"); };
    icon.OnBalloonHintClick = [this](Component&) { log.push_back("balloon clicked"); };
  }

  ~TrayIconTest() override {
    // The application window is the program's own and outlives each test.
    const HWND application = Application::Instance().Handle();
    if (application && (!::IsWindowVisible(application) || ::IsIconic(application))) {
      ::ShowWindow(application, SW_RESTORE);
      ::ShowWindow(application, SW_SHOWNA);
    }
  }

  static std::string Name(MouseButton button) {
    return button == mbLeft ? "left" : button == mbRight ? "right" : "middle";
  }

  // Posts the callback message as the shell does for the icon.
  void Post(UINT notification) {
    ::PostMessageW(shell.Identity().hWnd, TrayHostWindow::kCallbackMessage, shell.Identity().uID,
                   notification);
  }

  // Handles messages until the log holds `count` entries, and a little longer, so that
  // an entry too many shows.
  std::vector<std::string> LogAfter(std::size_t count, DWORD timeoutMs = test_support::kWaitMilliseconds) {
    PumpUntil([&] { return log.size() >= count; }, timeoutMs);
    PumpFor(50);
    return log;
  }

  TestForm form{"owner"};
  RecordingShell shell;
  std::vector<std::string> log;
  ObservedTrayIcon icon{&form, shell, log};
};

}  // namespace zelvar::test
