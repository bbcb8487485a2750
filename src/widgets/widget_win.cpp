/*
 * Gives the base control its behaviour: creation as a visible child carrying its id, reading and
 * measuring its caption, and a message handler that paints through a buffer over the parent's
 * background. The handler keeps the WM_SETFONT font and tracks whether the mouse is over the
 * control, and repaints on every change of appearance.
 */
#include "widgets/widget_win.h"

#include "widgets/gdi_scope_win.h"

namespace zelvar {

WindowPlacement ChildPlacement(HWND parent, DWORD style, const PixelRect& at, int id) {
  WindowPlacement placement;
  placement.style = WS_CHILD | style;
  placement.x = at.x;
  placement.y = at.y;
  placement.width = at.width;
  placement.height = at.height;
  placement.parent = parent;
  // A child window's control id travels in the menu handle's slot.
  placement.menuOrId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  return placement;
}

bool Widget::CreateIn(HWND parent, int id, const PixelRect& at, DWORD extraStyle) {
  return Create(class_, L"", ChildPlacement(parent, WS_VISIBLE | WS_CLIPSIBLINGS | extraStyle, at, id));
}

std::wstring Widget::Caption() const {
  // One extra character for the terminating null GetWindowTextW writes; the resize to its returned
  // count drops it. For "OK": length 2, buffer 3, returns 2.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

SIZE Widget::TextExtent() const {
  SIZE size{};
  // A memory DC of the screen measures as the window's own would, without the window
  // system making one for the window (under Wine, round trips to its server).
  const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  if (!dc) return size;
  // Same fallback font as WM_PAINT uses, so the measured size matches what is drawn.
  SelectedObject selected(dc.get(), font_ ? font_ : ::GetStockObject(DEFAULT_GUI_FONT));
  const std::wstring text = Caption();
  RECT bounds{0, 0, 0, 0};
  ::DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &bounds, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  // DT_CALCRECT widens the rectangle from 0,0, so right and bottom are the width and height.
  size = {bounds.right, bounds.bottom};
  return size;
}

void Widget::NotifyClicked() {
  const int id = ::GetDlgCtrlID(Handle());
  ::SendMessageW(::GetParent(Handle()), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Handle()));
}

bool Widget::AsksForEnter(LPARAM getDlgCodeLParam) {
  const auto* key = reinterpret_cast<const MSG*>(getDlgCodeLParam);
  return key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
}

bool Widget::ShowsFocusCue() const {
  if (::GetFocus() != Handle()) return false;
  const auto state = ::SendMessageW(Handle(), WM_QUERYUISTATE, 0, 0);
  return (state & UISF_HIDEFOCUS) == 0;
}

LRESULT Widget::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      BufferedPaint paint(Handle());
      PaintParentBackground(Handle(), paint.Dc());
      SelectedObject font(paint.Dc(), font_ ? font_ : ::GetStockObject(DEFAULT_GUI_FONT));
      ::SetBkMode(paint.Dc(), TRANSPARENT);
      Paint(paint.Dc(), paint.Client());
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the erase as done: painting lays the parent's background into the buffer anyway, so
      // erasing here would only flicker.
      return 1;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      TextChanged();
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETTEXT: {
      // The default handler stores the text first, so TextChanged sees the new caption.
      const LRESULT result = DefaultHandling(message, wParam, lParam);
      TextChanged();
      return result;
    }
    case WM_MOUSEMOVE:
      // Leave tracking is asked for once per entry; WM_MOUSELEAVE clears hot_, so the next move
      // asks again.
      if (!hot_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
        ::TrackMouseEvent(&track);
        hot_ = true;
        HotChanged();
      }
      return 0;
    case WM_MOUSELEAVE:
      hot_ = false;
      HotChanged();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
    case WM_ENABLE: {
      // Focus, keyboard cues and enabled state change how the control looks, so the whole of it is
      // repainted.
      const LRESULT result = DefaultHandling(message, wParam, lParam);
      ::InvalidateRect(Handle(), nullptr, FALSE);
      return result;
    }
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}

}  // namespace zelvar
