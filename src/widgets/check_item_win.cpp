/*
 * Draws and drives a custom check box in a Widget. A mouse press takes focus and capture and marks
 * the box pressed. A release inside the client area toggles the mark, and losing capture clears
 * pressed. Space down and up do the same from the keyboard. Paint scales every size to the
 * window's DPI.
 */
#include "widgets/check_item_win.h"

#include <windowsx.h>

#include <algorithm>

#include "widgets/picture_resource_win.h"
#include "widgets/picture_win.h"

namespace zelvar {
namespace {

// Pixels at 96 DPI.
constexpr int kBox = 13;
// The side of the tick picture, larger than the box.
constexpr int kTick = 16;
constexpr int kTextGap = 6;

constexpr COLORREF kBoxFill = RGB(255, 255, 255);
constexpr COLORREF kBoxFillHot = RGB(234, 243, 253);
constexpr COLORREF kBoxFillPressed = RGB(214, 230, 248);
constexpr COLORREF kBoxEdge = RGB(138, 155, 176);
constexpr COLORREF kBoxEdgeHot = RGB(29, 94, 168);

// Loaded once from the TICK resource and kept scaled for each DPI asked for.
ScaledPicture& Tick() {
  static ScaledPicture tick(PictureResource(L"TICK"), kTick, kTick);
  return tick;
}

void FillFramed(HDC dc, const RECT& box, COLORREF fill, COLORREF edge) {
  UniqueBrush inside(::CreateSolidBrush(fill));
  UniqueBrush frame(::CreateSolidBrush(edge));
  ::FillRect(dc, &box, inside.get());
  ::FrameRect(dc, &box, frame.get());
}

}  // namespace

void CheckItemControl::SetChecked(bool checked) {
  checked_ = checked;
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

void CheckItemControl::SetPressed(bool pressed) {
  pressed_ = pressed;
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void CheckItemControl::Toggle() {
  SetChecked(!checked_);
  NotifyClicked();
}

void CheckItemControl::Paint(HDC dc, const RECT& client) {
  const UINT dpi = ::GetDpiForWindow(Handle());
  const bool enabled = ::IsWindowEnabled(Handle());
  const int box = ScaleToDpi(kBox, dpi);
  // Centres the box vertically: a 20-pixel client at 96 DPI gives top (20 - 13) / 2 = 3.
  const int top = (client.bottom - box) / 2;
  const RECT boxRect{0, top, box, top + box};
  // Hot or pressed lights the box only while it is enabled. Pressed has its own fill, and a
  // disabled box always takes the grey edge.
  const bool lit = enabled && (Hot() || pressed_);
  FillFramed(dc, boxRect, pressed_ ? kBoxFillPressed : lit ? kBoxFillHot : kBoxFill,
             !enabled ? ::GetSysColor(COLOR_GRAYTEXT) : lit ? kBoxEdgeHot : kBoxEdge);
  if (checked_) {
    // The tick is drawn by hand, a little larger than the box and out of its top right.
    const DibPicture& tick = Tick().At(dpi);
    // The tick's bottom sits one scaled pixel below the box's bottom, so a tick taller than the
    // box rises above it.
    tick.Draw(dc, ScaleToDpi(1, dpi), top + box - tick.Height() + ScaleToDpi(1, dpi));
  }

  const std::wstring text = Caption();
  const int textLeft = box + ScaleToDpi(kTextGap, dpi);
  RECT textRect{textLeft, client.top, client.right, client.bottom};
  ::SetTextColor(dc, ::GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  if (ShowsFocusCue()) {
    // DT_CALCRECT only measures the text. The focus frame then reaches 2 pixels left and right of
    // the text and 1 pixel above and below it, clipped at the client's right edge.
    RECT focus{textLeft, 0, textLeft, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &focus, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    const int height = focus.bottom;
    focus = {textLeft - 2, (client.bottom - height) / 2 - 1, std::min<LONG>(focus.right + 2, client.right),
             (client.bottom + height) / 2 + 1};
    ::DrawFocusRect(dc, &focus);
  }
}

LRESULT CheckItemControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // A double click acts as a further press.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      ::SetFocus(Handle());
      ::SetCapture(Handle());
      SetPressed(true);
      return 0;
    case WM_LBUTTONUP:
      // A release outside the client area drops the press without toggling.
      if (pressed_) {
        ::ReleaseCapture();  // clears pressed_ through WM_CAPTURECHANGED
        RECT client;
        ::GetClientRect(Handle(), &client);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (::PtInRect(&client, at)) Toggle();
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (pressed_) SetPressed(false);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS;
    // As a check box answers, so that tools outside the program can read the mark.
    case BM_GETCHECK:
      return checked_ ? BST_CHECKED : BST_UNCHECKED;
    case WM_KEYDOWN:
      // Auto-repeat keydowns while Space is held do nothing more.
      if (wParam == VK_SPACE && !pressed_) SetPressed(true);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && pressed_) {
        SetPressed(false);
        Toggle();
      }
      return 0;
    case WM_KILLFOCUS:
      // Losing focus cancels a keyboard press; a press that holds the mouse capture is left to
      // WM_CAPTURECHANGED.
      if (pressed_ && ::GetCapture() != Handle()) SetPressed(false);
      break;
    default:
      break;
  }
  return Widget::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
