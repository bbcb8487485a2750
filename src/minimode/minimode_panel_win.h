#pragma once
// The MiniMode panel, as far as the program's start needs it: a borderless window
// 160 pixels wide that stays above all others without ever taking the focus, made
// first so that it is the application's main form. Its tray-menu context menu, and the
// taskbar button hidden whenever it shows; its captions come with the panel's own work.
#include <windows.h>

#include "platform/form.h"
#include "widgets/popup_menu_win.h"

namespace zelvar {

class MiniModePanel final : public Form {
 public:
  MiniModePanel();

  // Hidden, topmost, at the screen's top left corner.
  bool CreateWindowAndShell();

  // The context menu; it must outlive its use here.
  void SetPopupMenu(PopupMenu* menu) noexcept { popupMenu_ = menu; }

  // FormShow: the window was shown.
  NotifyEvent OnShow;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FitToDpi(UINT dpi);

  PopupMenu* popupMenu_ = nullptr;
};

}  // namespace zelvar
