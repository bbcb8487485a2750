#include "platform/application.h"
#include "platform/image_list.h"
#include "platform/message_pump.h"
#include "platform/popup_menu.h"
#include "tray/tray_icon.h"
#include "tray/tray_icon_handler.h"

namespace zelvar {

void TTrayIcon::HandleCallback(UINT notification) {
  static constexpr struct {
    UINT notification;
    NotifyEvent TTrayIcon::*event;
  } kBalloonEvents[] = {
      {NIN_BALLOONSHOW, &TTrayIcon::OnBalloonHintShow},
      {NIN_BALLOONHIDE, &TTrayIcon::OnBalloonHintHide},
      {NIN_BALLOONTIMEOUT, &TTrayIcon::OnBalloonHintTimeout},
      {NIN_BALLOONUSERCLICK, &TTrayIcon::OnBalloonHintClick},
  };
  for (const auto& balloon : kBalloonEvents) {
    if (balloon.notification == notification) {
      Raise(this->*balloon.event, *this);
      return;
    }
  }
  if (enabled_) HandleMouse(notification);
}

void TTrayIcon::HandleMouse(UINT notification) {
  // The shell reports no position; the events carry where the pointer is now.
  POINT cursor{};
  ::GetCursorPos(&cursor);
  const TShiftState keys = KeyShiftStateNow();
  const auto down = [&](TMouseButton button) { MouseDown(button, keys | ShiftOf(button), cursor.x, cursor.y); };
  const auto up = [&](TMouseButton button) { MouseUp(button, keys | ShiftOf(button), cursor.x, cursor.y); };
  switch (notification) {
    case WM_MOUSEMOVE:
      if (wantEnterExitEvents_ && pointerLeft_) {
        MouseEnter();
        pointerLeft_ = false;
      }
      MouseMove(keys, cursor.x, cursor.y);
      lastPointer_ = cursor;
      break;
    case WM_LBUTTONDOWN:
      if (OnDblClick) {
        clickTimer_.SetInterval(::GetDoubleClickTime());
        clickTimer_.Start();
      }
      down(mbLeft);
      clicks_.ButtonDown();
      if (leftPopup_) OpenPopupMenu();
      break;
    case WM_LBUTTONUP:
      if (clicks_.ButtonUp(clickTimer_.Enabled())) Click();
      up(mbLeft);
      break;
    case WM_LBUTTONDBLCLK:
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

void TTrayIcon::OpenPopupMenu() {
  POINT at{};
  if (!popupMenu_ || !popupMenu_->AutoPopup() || !::GetCursorPos(&at)) return;
  Application& application = Application::Instance();
  // The menu closes on a click elsewhere only while its window is in the foreground.
  const HWND window = application.Exists() ? application.Handle() : handler_->Handle();
  ::SetForegroundWindow(window);
  ProcessPendingMessages();
  popupMenu_->SetPopupComponent(this);
  popupMenu_->Popup(window, at);
}

void TTrayIcon::RunDefaultMenuItem() {
  if (!popupMenu_ || !popupMenu_->AutoPopup() || leftPopup_) return;
  if (MenuItem* item = popupMenu_->DefaultItem()) item->Click();
}

void TTrayIcon::DeferredClick() {
  clickTimer_.Stop(true);
  if (clicks_.WaitOver()) Click();
}

void TTrayIcon::ExitCheck() {
  POINT cursor{};
  if (pointerLeft_ || !::GetCursorPos(&cursor)) return;
  if (cursor.x != lastPointer_.x || cursor.y != lastPointer_.y) {
    pointerLeft_ = true;
    MouseExit();
  }
}

void TTrayIcon::CycleStep() {
  if (!iconList_ || iconList_->Count() == 0) return;
  TakeListPicture();
  const int next = iconIndex_ >= iconList_->Count() - 1 ? 0 : iconIndex_ + 1;
  Raise(OnCycle, *this, next);
  iconIndex_ = next;
}

void TTrayIcon::Click() { Raise(OnClick, *this); }
void TTrayIcon::DblClick() { Raise(OnDblClick, *this); }
void TTrayIcon::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Raise(OnMouseDown, *this, button, shift, x, y);
}
void TTrayIcon::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Raise(OnMouseUp, *this, button, shift, x, y);
}
void TTrayIcon::MouseMove(TShiftState shift, int x, int y) { Raise(OnMouseMove, *this, shift, x, y); }
void TTrayIcon::MouseEnter() { Raise(OnMouseEnter, *this); }
void TTrayIcon::MouseExit() { Raise(OnMouseExit, *this); }

}  // namespace zelvar
