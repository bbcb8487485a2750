/*
 * Turns the shell's callbacks for one icon into TrayIcon events. Balloon notifications are raised
 * whatever Enabled says. Mouse messages pass only while the icon is enabled, and they drive the
 * click tracker, the popup menu, the default menu item and enter and exit. Three timers call back
 * here: clickTimer_ calls DeferredClick after the double-click time, exitTimer_ calls ExitCheck at
 * its short interval, and cycleTimer_ calls CycleStep.
 */
#include "platform/application.h"
#include "platform/image_list.h"
#include "platform/message_pump.h"
#include "widgets/popup_menu_win.h"
#include "tray/tray_icon.h"
#include "tray/tray_icon_handler.h"

namespace zelvar {

void TrayIcon::HandleCallback(UINT notification) {
  static constexpr struct {
    UINT notification;
    NotifyEvent TrayIcon::*event;
  } kBalloonEvents[] = {
      {NIN_BALLOONSHOW, &TrayIcon::OnBalloonHintShow},
      {NIN_BALLOONHIDE, &TrayIcon::OnBalloonHintHide},
      {NIN_BALLOONTIMEOUT, &TrayIcon::OnBalloonHintTimeout},
      {NIN_BALLOONUSERCLICK, &TrayIcon::OnBalloonHintClick},
  };
  for (const auto& balloon : kBalloonEvents) {
    if (balloon.notification == notification) {
      Raise(this->*balloon.event, *this);
      return;
    }
  }
  if (enabled_) HandleMouse(notification);
}

void TrayIcon::HandleMouse(UINT notification) {
  // The shell reports no position; the events carry where the pointer is now.
  POINT cursor{};
  ::GetCursorPos(&cursor);
  const ShiftState keys = KeyShiftStateNow();
  const auto down = [&](MouseButton button) { MouseDown(button, keys | ShiftOf(button), cursor.x, cursor.y); };
  const auto up = [&](MouseButton button) { MouseUp(button, keys | ShiftOf(button), cursor.x, cursor.y); };
  switch (notification) {
    case WM_MOUSEMOVE:
      // pointerLeft_ starts true, so the first move raises MouseEnter, and so does the first move
      // after ExitCheck has seen the pointer go.
      if (wantEnterExitEvents_ && pointerLeft_) {
        MouseEnter();
        pointerLeft_ = false;
      }
      MouseMove(keys, cursor.x, cursor.y);
      // ExitCheck compares the cursor with this point; any other position counts as leaving.
      lastPointer_ = cursor;
      break;
    case WM_LBUTTONDOWN:
      // Only with a double-click handler does the click wait. The timer runs for the system
      // double-click time, and while it is enabled ButtonUp holds the click back for
      // DeferredClick.
      if (OnDblClick) {
        clickTimer_.SetInterval(::GetDoubleClickTime());
        clickTimer_.Start();
      }
      down(mbLeft);
      clicks_.ButtonDown();
      if (leftPopup_) OpenPopupMenu();
      break;
    case WM_LBUTTONUP:
      // Click is raised here only when no wait runs, and it comes before MouseUp.
      if (clicks_.ButtonUp(clickTimer_.Enabled())) Click();
      up(mbLeft);
      break;
    case WM_LBUTTONDBLCLK:
      // The held click is cancelled before the double click is raised, and a double click also
      // runs the menu's default item.
      clicks_.DoubleClick();
      DblClick();
      RunDefaultMenuItem();
      break;
    case WM_RBUTTONDOWN:
      down(mbRight);
      OpenPopupMenu();
      break;
    case WM_RBUTTONUP:
      up(mbRight);
      break;
    case WM_MBUTTONDOWN:
      down(mbMiddle);
      break;
    case WM_MBUTTONUP:
      up(mbMiddle);
      break;
    default:
      break;
  }
}

void TrayIcon::OpenPopupMenu() {
  POINT at{};
  // Does nothing with no menu, with a menu whose AutoPopup is off, or when the cursor cannot be
  // read.
  if (!popupMenu_ || !popupMenu_->AutoPopup() || !::GetCursorPos(&at)) return;
  Application& application = Application::Instance();
  // The menu closes on a click elsewhere only while its window is in the foreground.
  const HWND window = application.Exists() ? application.Handle() : handler_->Handle();
  ::SetForegroundWindow(window);
  ProcessPendingMessages();
  popupMenu_->SetPopupComponent(this);
  popupMenu_->Popup(window, at);
}

void TrayIcon::RunDefaultMenuItem() {
  // With leftPopup_ the left button already opens the menu, so a double click runs no default
  // item.
  if (!popupMenu_ || !popupMenu_->AutoPopup() || leftPopup_) return;
  if (MenuItem* item = popupMenu_->DefaultItem()) item->Click();
}

void TrayIcon::DeferredClick() {
  // Works as a one-shot: the timer is stopped and disabled first. The tracker then answers true
  // once for a finished click that no double click followed.
  clickTimer_.Stop(true);
  if (clicks_.WaitOver()) Click();
}

void TrayIcon::ExitCheck() {
  POINT cursor{};
  // Acts only while the pointer counts as over the icon. A cursor away from the last reported move
  // counts as leaving, so a pointer held still never exits.
  if (pointerLeft_ || !::GetCursorPos(&cursor)) return;
  if (cursor.x != lastPointer_.x || cursor.y != lastPointer_.y) {
    pointerLeft_ = true;
    MouseExit();
  }
}

void TrayIcon::CycleStep() {
  if (!iconList_ || iconList_->Count() == 0) return;
  // Shows the picture at the current (clamped) index, then moves on. With 3 pictures at index 2,
  // picture 2 is shown and next is 0. OnCycle sees next before iconIndex_ takes it.
  TakeListPicture();
  const int next = iconIndex_ >= iconList_->Count() - 1 ? 0 : iconIndex_ + 1;
  Raise(OnCycle, *this, next);
  iconIndex_ = next;
}

void TrayIcon::Click() { Raise(OnClick, *this); }
void TrayIcon::DblClick() { Raise(OnDblClick, *this); }
void TrayIcon::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  Raise(OnMouseDown, *this, button, shift, x, y);
}
void TrayIcon::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  Raise(OnMouseUp, *this, button, shift, x, y);
}
void TrayIcon::MouseMove(ShiftState shift, int x, int y) { Raise(OnMouseMove, *this, shift, x, y); }
void TrayIcon::MouseEnter() { Raise(OnMouseEnter, *this); }
void TrayIcon::MouseExit() { Raise(OnMouseExit, *this); }

}  // namespace zelvar
