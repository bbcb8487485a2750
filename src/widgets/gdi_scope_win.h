#pragma once
// Scoped GDI state: a memory device context, an object selected into a context for a
// while, and painting through an off-screen buffer so that a control repainted on
// every mouse move never flickers.
#include <windows.h>

#include "platform/unique_handle.h"

namespace zelvar {

using UniqueMemoryDc = UniqueHandle<handle_traits::Simple<HDC, ::DeleteDC>>;

// Puts the previous object back when it ends.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() { ::SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// BeginPaint to EndPaint; drawing goes to Dc(), a buffer the size of the client area
// that reaches the window when the scope ends.
class BufferedPaint {
 public:
  explicit BufferedPaint(HWND window);
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;
  ~BufferedPaint();

  HDC Dc() const noexcept { return buffer_ ? memory_.get() : paint_.hdc; }
  const RECT& Client() const noexcept { return client_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  RECT client_{};
  UniqueMemoryDc memory_;
  UniqueBitmap buffer_;
  HGDIOBJ previousBitmap_ = nullptr;
};

// Lets the parent paint its background under a child: the parent draws into `dc` as
// if the child's client area were a window onto the parent's (WM_PRINTCLIENT).
void PaintParentBackground(HWND child, HDC dc);

}  // namespace zelvar
