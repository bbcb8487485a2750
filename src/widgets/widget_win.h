#pragma once
// The base of Zelvar's own controls: a child window that paints through a buffer onto
// its parent's background, keeps its caption as window text (so captions are set the
// same way on every control), tells its parent of clicks as a button does
// (WM_COMMAND, BN_CLICKED) and knows whether the mouse is over it.
#include <windows.h>

#include <string>

#include "platform/window.h"
#include "widgets/dpi_scale.h"

namespace zelvar {

// The place of a child window of `parent`.
WindowPlacement ChildPlacement(HWND parent, DWORD style, const PixelRect& at = {}, int id = 0);

class Widget : public Window {
 public:
  bool CreateIn(HWND parent, int id, const PixelRect& at, DWORD extraStyle = 0);

  std::wstring Caption() const;
  // Set by WM_SETFONT and not owned: it must outlive its use here.
  HFONT Font() const noexcept { return font_; }
  // The size the caption needs in the current font.
  SIZE TextExtent() const;
  bool Hot() const noexcept { return hot_; }

 protected:
  // The class must name a string that outlives the widget.
  explicit Widget(WindowClass windowClass) : class_(windowClass) {}

  // `dc` already shows the parent's background and carries the font.
  virtual void Paint(HDC dc, const RECT& client) = 0;
  virtual void HotChanged() { ::InvalidateRect(Handle(), nullptr, FALSE); }
  // The caption or the font changed.
  virtual void TextChanged() { ::InvalidateRect(Handle(), nullptr, FALSE); }

  void NotifyClicked();
  // For WM_GETDLGCODE: whether the key asked about is Enter, which then belongs to the
  // control rather than to the window's default button.
  static bool AsksForEnter(LPARAM getDlgCodeLParam);
  // Focused, and the user has used the keyboard since the window came up.
  bool ShowsFocusCue() const;

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  WindowClass class_;
  HFONT font_ = nullptr;
  bool hot_ = false;
};

}  // namespace zelvar
