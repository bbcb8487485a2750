/*
 * Draws and hit-tests a vertical strip of tabs, one for each panel, in order. Tab rectangles are
 * not stored: TabRects recomputes them from each panel's caption, measured in the rotated font.
 * Painting and hit-testing therefore always agree with the current captions and DPI. hotTab_
 * follows the mouse and focusTab_ follows the keyboard. OnTabClick receives the index of the tab
 * that was clicked or activated.
 */
#include "widgets/tool_panel_tab_win.h"

#include <windowsx.h>

#include "platform/window_dc.h"
#include "widgets/gdi_scope_win.h"
#include "widgets/side_bar_look_win.h"

namespace zelvar {
namespace {

// Pixels at 96 DPI.
constexpr int kFirstTabTop = 4;
// This padding is added at each end of a tab's caption.
constexpr int kTabPadding = 12;
constexpr int kTabGap = 2;

}  // namespace

void ToolPanelTab::TextChanged() {
  // The tabs' captions run downwards in the window's font.
  LOGFONTW font{};
  // If there is no font or GetObjectW fails, upright_ keeps whatever it held before, and if that
  // is empty the stock GUI font is used.
  if (Font() && ::GetObjectW(Font(), sizeof font, &font)) {
    // Both angles are in tenths of a degree, so 2700 turns the text a quarter turn clockwise,
    // running downwards.
    font.lfEscapement = font.lfOrientation = 2700;
    upright_.reset(::CreateFontIndirectW(&font));
  }
  // The base handling runs after the rotated font exists.
  Widget::TextChanged();
}

std::vector<RECT> ToolPanelTab::TabRects(HDC dc) const {
  const UINT dpi = ::GetDpiForWindow(Handle());
  RECT client;
  ::GetClientRect(Handle(), &client);
  std::vector<RECT> tabs;
  int top = ScaleToDpi(kFirstTabTop, dpi);
  // This is the same font Paint selects, so the measured lengths match the drawn text.
  SelectedObject font(dc, upright_ ? upright_.get() : ::GetStockObject(DEFAULT_GUI_FONT));
  for (const ToolPanel* panel : panels_) {
    SIZE text{};
    ::GetTextExtentPoint32W(dc, panel->Caption().c_str(), static_cast<int>(panel->Caption().size()), &text);
    // A caption 60 pixels long at 96 DPI makes a tab 84 pixels long.
    const int length = text.cx + 2 * ScaleToDpi(kTabPadding, dpi);
    // The tab stops one pixel short of the client's right edge, leaving the column where Paint
    // draws the edge line.
    tabs.push_back(RECT{0, top, client.right - 1, top + length});
    top += length + ScaleToDpi(kTabGap, dpi);
  }
  return tabs;
}

int ToolPanelTab::TabAt(LPARAM point) const {
  // Hit-testing has no paint DC, so it measures with the window's own DC.
  const std::vector<RECT> tabs = TabRects(WindowDc(Handle()).get());
  const POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (::PtInRect(&tabs[i], at)) return static_cast<int>(i);
  }
  // -1 means no tab, and SetHotTab(-1) clears the hover mark.
  return -1;
}

void ToolPanelTab::SetHotTab(int tab) {
  // Mouse moves within the same tab cause no repaint.
  if (tab == hotTab_) return;
  hotTab_ = tab;
  Refresh();
}

void ToolPanelTab::Paint(HDC dc, const RECT& client) {
  UniqueBrush strip(::CreateSolidBrush(side_bar::kStripBack));
  ::FillRect(dc, &client, strip.get());
  RECT edge{client.right - 1, 0, client.right, client.bottom};
  UniqueBrush edgeBrush(::CreateSolidBrush(side_bar::kPanelEdge));
  ::FillRect(dc, &edge, edgeBrush.get());

  const std::vector<RECT> tabs = TabRects(dc);
  SelectedObject font(dc, upright_ ? upright_.get() : ::GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const RECT& tab = tabs[i];
    const ToolPanel& panel = *panels_[i];
    if (panel.IsOut()) {
      side_bar::FillGradient(dc, tab, side_bar::kGradientFrom, side_bar::kGradientTo, true);
    } else {
      // The hover colour only shows on tabs whose panel is in; an open panel's tab always shows
      // the gradient.
      UniqueBrush fill(::CreateSolidBrush(static_cast<int>(i) == hotTab_ ? side_bar::kTabHot : side_bar::kPanelBack));
      ::FillRect(dc, &tab, fill.get());
      ::FrameRect(dc, &tab, edgeBrush.get());
    }
    ::SetTextColor(dc, panel.IsOut() ? side_bar::kCaptionText : side_bar::kTabText);
    SIZE text{};
    ::GetTextExtentPoint32W(dc, panel.Caption().c_str(), static_cast<int>(panel.Caption().size()), &text);
    // Text running downwards hangs to the left of its starting point.
    const int x = (tab.left + tab.right + metrics.tmHeight) / 2;
    // With a tab from top 4 to 88 and a caption 60 long, y is (4 + 88 - 60) / 2 = 16.
    const int y = (tab.top + tab.bottom - text.cx) / 2;
    ::ExtTextOutW(dc, x, y, 0, nullptr, panel.Caption().c_str(), static_cast<UINT>(panel.Caption().size()), nullptr);
    if (static_cast<int>(i) == focusTab_ && ShowsFocusCue()) {
      RECT focus = tab;
      ::InflateRect(&focus, -2, -2);
      ::DrawFocusRect(dc, &focus);
    }
  }
}

LRESULT ToolPanelTab::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      SetHotTab(TabAt(lParam));
      break;
    case WM_MOUSELEAVE:
      SetHotTab(-1);
      break;
    case WM_LBUTTONDOWN: {
      const int tab = TabAt(lParam);
      if (tab >= 0) {
        focusTab_ = tab;
        // The keyboard focus moves to the clicked tab, so the arrow keys continue from there.
        if (OnTabClick) OnTabClick(tab);
      }
      return 0;
    }
    case WM_GETDLGCODE:
      // When AsksForEnter(lParam) holds, the strip takes the message itself; otherwise it asks for
      // the arrow keys and characters and leaves Tab to dialog navigation.
      return AsksForEnter(lParam) ? DLGC_WANTMESSAGE : DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_UP:
        case VK_DOWN: {
          const int count = static_cast<int>(panels_.size());
          if (count == 0) return 0;
          // Moving up adds count - 1 to wrap without going negative: with 3 tabs, moving up from
          // tab 0 gives (0 + 2) % 3 = 2.
          focusTab_ = (focusTab_ + (wParam == VK_DOWN ? 1 : count - 1)) % count;
          Refresh();
          return 0;
        }
        case VK_SPACE:
        case VK_RETURN:
          if (OnTabClick && !panels_.empty()) OnTabClick(focusTab_);
          return 0;
        default:
          // Other keys are consumed here and do not reach Widget's handling.
          return 0;
      }
    default:
      break;
  }
  return Widget::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
