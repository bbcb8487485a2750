#pragma once
// The one hidden window that the shell talks to for every tray icon of the program: it
// hands each callback to the icon whose id it carries and puts the icons back when the
// taskbar is made anew. Made with the first tray icon, destroyed with the last.
#include <windows.h>

#include <map>

#include "platform/window.h"

namespace zelvar {

class TrayIcon;

class TrayHostWindow final : public Window {
 public:
  // The message the shell sends for the icons: the first user message plus 1024.
  static constexpr UINT kCallbackMessage = WM_USER + 1024;

  TrayHostWindow();

  UINT Register(TrayIcon& icon);
  void Unregister(UINT id);

  // "TaskbarCreated", or 0 when the common controls are too old to broadcast it
  // (before 4.71), and the icons are then not put back.
  static UINT TaskbarCreatedMessage();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void RestoreIcons();

  std::map<UINT, TrayIcon*> icons_;
  UINT nextId_ = 1;
};

}  // namespace zelvar
