/*
 * Paints a rounded group frame whose top edge runs through the middle of the caption, with the
 * caption's strip clipped out so the line stops short of the text. It then draws the caption,
 * greyed when the window is disabled. Hit tests report the frame as transparent, so clicks reach
 * the parent.
 */
#include "widgets/group_frame_win.h"

#include <algorithm>

#include "widgets/gdi_scope_win.h"
#include "widgets/side_bar_look_win.h"

namespace zelvar {
namespace {

// Pixels at 96 DPI.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 3;
constexpr int kCorner = 6;

}  // namespace

void GroupFrame::Paint(HDC dc, const RECT& client) {
  const UINT dpi = ::GetDpiForWindow(Handle());
  const std::wstring caption = Caption();
  const SIZE text = TextExtent();
  const int indent = ScaleToDpi(kCaptionIndent, dpi);
  const int gap = ScaleToDpi(kCaptionGap, dpi);
  // The caption is held within the indent on both sides, so a long caption ends in an ellipsis
  // instead of running past the frame.
  const RECT captionRect{indent, 0, std::min<LONG>(indent + text.cx, client.right - indent), text.cy};

  // The frame runs through the caption's middle and leaves a gap round the caption.
  const int saved = ::SaveDC(dc);
  // The clip sits between SaveDC and RestoreDC, so it is gone before the caption is drawn; an
  // empty caption leaves the line unbroken.
  if (!caption.empty()) ::ExcludeClipRect(dc, captionRect.left - gap, 0, captionRect.right + gap, text.cy);
  UniquePen pen(::CreatePen(PS_SOLID, 1, side_bar::kPanelEdge));
  SelectedObject selectedPen(dc, pen.get());
  SelectedObject noFill(dc, ::GetStockObject(NULL_BRUSH));
  // The corner's diameter scales with the DPI, so the curve keeps its look at any scale.
  const int corner = ScaleToDpi(kCorner, dpi);
  ::RoundRect(dc, 0, text.cy / 2, client.right, client.bottom, corner, corner);
  ::RestoreDC(dc, saved);

  ::SetTextColor(dc, ::IsWindowEnabled(Handle()) ? side_bar::kTabText : ::GetSysColor(COLOR_GRAYTEXT));
  RECT textRect = captionRect;
  ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textRect,
              DT_NOPREFIX | DT_SINGLELINE | DT_LEFT | DT_TOP | DT_END_ELLIPSIS);
}

LRESULT GroupFrame::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Clicks go through to the parent, as on a group box.
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return Widget::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
