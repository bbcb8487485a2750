/*
 * Puts painting through an off-screen bitmap: the constructor opens the paint cycle and the
 * destructor copies the buffer to the window before ending it. Separately, a child can have its
 * parent paint its own client area into the child's context, shifted so that the child sees the
 * part that lies under it.
 */
#include "widgets/gdi_scope_win.h"

namespace zelvar {

BufferedPaint::BufferedPaint(HWND window) : window_(window) {
  ::BeginPaint(window_, &paint_);
  ::GetClientRect(window_, &client_);
  memory_.reset(::CreateCompatibleDC(paint_.hdc));
  // If the memory context or the bitmap cannot be made, Dc() hands out the paint context and
  // nothing is copied at the end.
  if (memory_) buffer_.reset(::CreateCompatibleBitmap(paint_.hdc, client_.right, client_.bottom));
  if (buffer_) previousBitmap_ = ::SelectObject(memory_.get(), buffer_.get());
}

BufferedPaint::~BufferedPaint() {
  if (buffer_) {
    ::BitBlt(paint_.hdc, 0, 0, client_.right, client_.bottom, memory_.get(), 0, 0, SRCCOPY);
    ::SelectObject(memory_.get(), previousBitmap_);
  }
  ::EndPaint(window_, &paint_);
}

void PaintParentBackground(HWND child, HDC dc) {
  const HWND parent = ::GetParent(child);
  if (!parent) return;
  POINT origin{0, 0};
  ::MapWindowPoints(child, parent, &origin, 1);
  POINT previous{};
  ::OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
  ::SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  ::SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

}  // namespace zelvar
