/*
 * Labels draw their caption in one line in the colour TextColour gives, grey while disabled.
 * FitToText sizes the window to the measured text plus a two-pixel margin, keeping the anchored
 * edge. A link label turns red while hot, draws a focus rectangle when the focus cue is shown, and
 * reports a click on a mouse release or on Enter or Space.
 */
#include "widgets/label_win.h"

#include <algorithm>

namespace zelvar {

void Label::SetColour(COLORREF colour) {
  colour_ = colour;
  // Before the window exists the colour is only stored and is read at the first paint.
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

COLORREF Label::TextColour() const {
  return ::IsWindowEnabled(Handle()) ? colour_ : ::GetSysColor(COLOR_GRAYTEXT);
}

int Label::FittingWidth() const { return WidthFor(TextExtent()); }

int Label::WidthFor(SIZE text) const {
  // A pixel or two beyond the measured text keeps overhanging letters whole.
  return text.cx + ScaleToDpi(2, ::GetDpiForWindow(Handle()));
}

void Label::FitToText(Anchor anchor) {
  RECT bounds;
  ::GetWindowRect(Handle(), &bounds);
  ::MapWindowPoints(nullptr, ::GetParent(Handle()), reinterpret_cast<POINT*>(&bounds), 2);
  // Measured once: each measure reads the text and lays it out anew.
  const SIZE text = TextExtent();
  const int width = WidthFor(text);
  // With a right anchor, a right edge of 200 and a width of 50 give a left edge of 150, so the
  // label grows or shrinks leftwards.
  const int left = anchor == Anchor::Left ? bounds.left : bounds.right - width;
  // The height only grows to fit the text and never falls below the current height.
  const int height = std::max<int>(text.cy, bounds.bottom - bounds.top);
  // Fitted already: a move to where it is still costs the window system's work.
  if (left == bounds.left && width == bounds.right - bounds.left && height == bounds.bottom - bounds.top) return;
  ::SetWindowPos(Handle(), nullptr, left, bounds.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Label::Paint(HDC dc, const RECT& client) {
  const std::wstring text = Caption();
  RECT area = client;
  ::SetTextColor(dc, TextColour());
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_NOPREFIX | DT_SINGLELINE | DT_LEFT | DT_TOP);
}

COLORREF LinkLabel::TextColour() const { return Hot() ? kRed : Label::TextColour(); }

void LinkLabel::Paint(HDC dc, const RECT& client) {
  Label::Paint(dc, client);
  if (ShowsFocusCue()) {
    RECT focus = client;
    ::DrawFocusRect(dc, &focus);
  }
}

LRESULT LinkLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONUP:
      NotifyClicked();
      return 0;
    case WM_GETDLGCODE:
      // When AsksForEnter holds, the label claims the message, so Enter reaches the WM_KEYDOWN
      // case below instead of the dialog's default handling.
      return AsksForEnter(lParam) ? DLGC_WANTMESSAGE : DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_SPACE) {
        NotifyClicked();
        return 0;
      }
      break;
    default:
      break;
  }
  return Label::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
