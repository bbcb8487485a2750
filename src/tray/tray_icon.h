#pragma once
// The program's icon in the notification area: its picture and tip, the mouse messages
// the shell sends for it turned into events, a popup menu on a right click, balloons,
// and the operations that keep the application in the tray instead of the taskbar.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/mouse_event.h"
#include "platform/unique_handle.h"
#include "tray/click_tracker.h"
#include "tray/notify_icon_shell.h"
#include "platform/window_timer.h"

namespace zelvar {

class ImageList;
class PopupMenu;
class TrayHostWindow;
class WindowSubclass;

enum BalloonIcon { biNone, biInfo, biWarning, biError };

using CycleEvent = std::function<void(Component& sender, int nextIndex)>;
using StartupEvent = std::function<void(Component& sender, bool& showMainForm)>;

class TrayIcon : public Component {
 public:
  // The longest texts the shell shows, in UTF-16 units.
  static constexpr std::size_t kTipLimit = 127;
  static constexpr std::size_t kBalloonTextLimit = 255;
  static constexpr std::size_t kBalloonTitleLimit = 63;

  TrayIcon(Component* owner, std::string name, NotifyIconShell& shell = SystemNotifyIconShell());
  ~TrayIcon() override;

  // Each answers whether the shell accepted the call.
  virtual bool AddTrayIcon();
  virtual bool DeleteTrayIcon();
  virtual bool UpdateTrayIcon();

  // Replaces any balloon shown; answers whether the shell accepted the new one.
  bool ShowBalloon(const std::wstring& title, const std::wstring& text, BalloonIcon icon,
                   std::uint8_t seconds);
  void HideBalloon();

  void HideTaskbarButton();
  // Both act only for a tray icon on a window, in an application that has a main form.
  void HideApplicationForm();
  void ShowApplicationForm();

  // Mouse events are dropped while disabled; balloon events are not.
  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled) noexcept { enabled_ = enabled; }
  const std::wstring& Hint() const noexcept { return hint_; }
  void SetHint(std::wstring hint);
  bool ShowHint() const noexcept { return showHint_; }
  void SetShowHint(bool showHint);
  HICON Icon() const noexcept { return icon_.get(); }
  // Keeps a copy of the picture.
  void SetIcon(HICON picture);
  bool IconVisible() const noexcept { return iconVisible_; }
  void SetIconVisible(bool visible);
  // The pictures to cycle through; the list must outlive its use here.
  ImageList* IconList() const noexcept { return iconList_; }
  void SetIconList(ImageList* list);
  int IconIndex() const noexcept { return iconIndex_; }
  void SetIconIndex(int index);
  bool CycleIcons() const noexcept { return cycleIcons_; }
  void SetCycleIcons(bool cycle);
  unsigned CycleInterval() const noexcept { return cycleInterval_; }
  void SetCycleInterval(unsigned milliseconds);
  // The menu must outlive its use here.
  zelvar::PopupMenu* PopupMenu() const noexcept { return popupMenu_; }
  void SetPopupMenu(zelvar::PopupMenu* menu) noexcept { popupMenu_ = menu; }
  bool LeftPopup() const noexcept { return leftPopup_; }
  void SetLeftPopup(bool leftPopup) noexcept { leftPopup_ = leftPopup; }
  bool WantEnterExitEvents() const noexcept { return wantEnterExitEvents_; }
  void SetWantEnterExitEvents(bool want);
  bool MinimizeToTray() const noexcept { return minimizeToTray_; }
  void SetMinimizeToTray(bool minimize) noexcept { minimizeToTray_ = minimize; }

  NotifyEvent OnClick;
  NotifyEvent OnDblClick;
  NotifyEvent OnMouseEnter;
  NotifyEvent OnMouseExit;
  NotifyEvent OnBalloonHintShow;
  NotifyEvent OnBalloonHintHide;
  NotifyEvent OnBalloonHintTimeout;
  NotifyEvent OnBalloonHintClick;
  NotifyEvent OnMinimizeToTray;
  MouseEvent OnMouseDown;
  MouseEvent OnMouseUp;
  MouseMoveEvent OnMouseMove;
  CycleEvent OnCycle;
  StartupEvent OnStartup;

 protected:
  void Loaded() override;

  virtual void Click();
  virtual void DblClick();
  // One step of the cycle timer: the next picture of the list.
  virtual void CycleStep();
  virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y);
  virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
  virtual void MouseMove(ShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseExit();
  // Hides the application's main form and keeps the icon in the tray.
  virtual void MinimizeIntoTray();

 private:
  friend class TrayHostWindow;

  void HandleCallback(UINT notification);
  void HandleMouse(UINT notification);
  void OpenPopupMenu();
  void RunDefaultMenuItem();
  void DeferredClick();
  void ExitCheck();
  void ApplyCycle();
  void TakeListPicture();
  void RefreshData();
  bool OwnerIsWindow() const;
  void AttachOwnerWindow();
  void ApplicationMessage(UINT message, WPARAM wParam);
  bool OwnerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // Declared first: the handler's window outlives every call that names it.
  std::shared_ptr<TrayHostWindow> handler_;
  NotifyIconShell& shell_;
  NOTIFYICONDATAW data_{};

  bool enabled_ = true;
  std::wstring hint_;
  bool showHint_ = true;
  UniqueIcon icon_;
  bool iconVisible_ = false;
  ImageList* iconList_ = nullptr;
  int iconIndex_ = 0;
  bool cycleIcons_ = false;
  unsigned cycleInterval_ = 0;
  zelvar::PopupMenu* popupMenu_ = nullptr;
  bool leftPopup_ = false;
  bool wantEnterExitEvents_ = false;
  bool minimizeToTray_ = false;

  WindowTimer cycleTimer_;
  WindowTimer clickTimer_;
  WindowTimer exitTimer_;
  ClickTracker clicks_;
  bool pointerLeft_ = true;
  POINT lastPointer_{};

  int applicationHook_ = 0;
  std::unique_ptr<WindowSubclass> ownerSubclass_;
};

}  // namespace zelvar
