/*
 * Makes a panel that slides out of the left edge of its parent. The ToolPanel window is a clipping
 * frame whose width is the part that shows. Inside it the PanelPage always keeps the full open
 * size and is shifted left by the hidden part, so the page's right edge moves with the frame. A
 * slide records its start width and time, and a timer calls SlideStep, which asks SlideMotion for
 * the width at each moment until the slide is finished. Place sets the open rectangle and look,
 * and ends any slide under way. The page draws the caption with a close glyph and reports close
 * clicks through OnCloseClick.
 */
#include "widgets/tool_panel_win.h"

#include <windowsx.h>

#include "widgets/gdi_scope_win.h"
#include "widgets/side_bar_look_win.h"
#include "widgets/widget_win.h"

namespace zelvar {
namespace {

constexpr UINT_PTR kSlideTimer = 1;
// This is the timer period; each tick recomputes the width from the elapsed time, so late ticks do
// not slow the slide.
constexpr UINT kSlideTickMs = 10;
// This is the time for a slide across the whole open width.
constexpr int kSlideMs = 150;
constexpr wchar_t kCloseGlyph[] = L"\u00D7";

}  // namespace

// The page under the caption: it paints the panel's background for its controls, gives
// the static ones the panel's colour, and passes what its controls report on to the
// top-level window, which handles every control of the form.
class ToolPanel::PanelPage final : public Window {
 public:
  explicit PanelPage(ToolPanel& panel) : panel_(panel) {}

  bool CreateIn(HWND parent) {
    // The page itself stays visible; showing and hiding is done on the panel window around it.
    WindowPlacement placement = ChildPlacement(parent, WS_VISIBLE | WS_CLIPCHILDREN);
    placement.exStyle = WS_EX_CONTROLPARENT;
    return Create(WindowClass{L"ZelvarToolPanelPage"}, L"", placement);
  }

  void SetLook(HFONT captionFont, UINT dpi) {
    captionFont_ = captionFont;
    captionHeight_ = ScaleToDpi(side_bar::kCaptionHeight, dpi);
    ::InvalidateRect(Handle(), nullptr, TRUE);
  }

  void InvalidateCaption() {
    RECT caption = CaptionRect();
    ::InvalidateRect(Handle(), &caption, FALSE);
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_PAINT: {
        BufferedPaint paint(Handle());
        PaintBackground(paint.Dc());
        return 0;
      }
      case WM_PRINTCLIENT:
        PaintBackground(reinterpret_cast<HDC>(wParam));
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
        ::SetBkColor(reinterpret_cast<HDC>(wParam), side_bar::kPanelBack);
        // back_ belongs to the page and lives as long as it, so the controls can keep painting
        // with the brush they are given.
        return reinterpret_cast<LRESULT>(back_.get());
      case WM_COMMAND:
      case WM_NOTIFY:
        // The top-level window's answer is returned to the control.
        return ::SendMessageW(::GetAncestor(Handle(), GA_ROOT), message, wParam, lParam);
      case WM_MOUSEMOVE:
        SetCloseHot(OverClose(lParam));
        return 0;
      case WM_MOUSELEAVE:
        // After a leave, tracking has ended; SetCloseHot asks for it again the next time the
        // pointer enters the close square.
        closeHot_ = false;
        InvalidateCaption();
        return 0;
      case WM_LBUTTONUP:
        // The close happens on button release over the glyph, wherever the button went down.
        if (OverClose(lParam) && panel_.OnCloseClick) panel_.OnCloseClick(panel_);
        return 0;
      default:
        return DefaultHandling(message, wParam, lParam);
    }
  }

 private:
  RECT CaptionRect() const {
    RECT client;
    ::GetClientRect(Handle(), &client);
    return {0, 0, client.right, captionHeight_};
  }

  RECT CloseRect() const {
    const RECT caption = CaptionRect();
    // The close square is one caption height wide and sits one pixel left of the edge line: for a
    // client 200 wide and a caption 24 high it runs from 175 to 199.
    return {caption.right - captionHeight_ - 1, 0, caption.right - 1, captionHeight_};
  }

  bool OverClose(LPARAM lParam) const {
    const RECT close = CloseRect();
    return ::PtInRect(&close, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
  }

  void SetCloseHot(bool hot) {
    if (hot == closeHot_) return;
    if (hot) {
      // TME_LEAVE asks for a single WM_MOUSELEAVE when the pointer leaves the page.
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
      ::TrackMouseEvent(&track);
    }
    closeHot_ = hot;
    InvalidateCaption();
  }

  void PaintBackground(HDC dc) {
    RECT client;
    ::GetClientRect(Handle(), &client);
    ::FillRect(dc, &client, back_.get());
    const RECT caption = CaptionRect();
    // Passing false gives a left-to-right gradient across the caption.
    side_bar::FillGradient(dc, caption, side_bar::kGradientFrom, side_bar::kGradientTo, false);
    // The page's right edge, where it meets the window's face.
    RECT edge{client.right - 1, 0, client.right, client.bottom};
    UniqueBrush edgeBrush(::CreateSolidBrush(side_bar::kPanelEdge));
    ::FillRect(dc, &edge, edgeBrush.get());

    SelectedObject font(dc, captionFont_ ? captionFont_ : ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, side_bar::kCaptionText);
    RECT title = caption;
    // The title is indented by a third of the caption height, so a caption 24 high gives 8 pixels.
    title.left += captionHeight_ / 3;
    // The title stops at the close square, and a long caption is cut with an ellipsis.
    title.right = CloseRect().left;
    const std::wstring& text = panel_.Caption();
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &title,
                DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);

    RECT close = CloseRect();
    if (closeHot_) {
      UniqueBrush hot(::CreateSolidBrush(side_bar::kGradientFrom));
      ::FillRect(dc, &close, hot.get());
    }
    ::DrawTextW(dc, kCloseGlyph, 1, &close, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }

  ToolPanel& panel_;
  UniqueBrush back_{::CreateSolidBrush(side_bar::kPanelBack)};
  HFONT captionFont_ = nullptr;
  // This is the 96 DPI height until SetLook gives the scaled one.
  int captionHeight_ = side_bar::kCaptionHeight;
  bool closeHot_ = false;
};

ToolPanel::ToolPanel(std::wstring caption)
    : caption_(std::move(caption)), page_(std::make_unique<PanelPage>(*this)) {}

ToolPanel::~ToolPanel() = default;

bool ToolPanel::CreateIn(HWND parent) {
  WindowPlacement placement = ChildPlacement(parent, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
  placement.exStyle = WS_EX_CONTROLPARENT;
  // The page window is only made if the panel window was made.
  return Create(WindowClass{L"ZelvarToolPanel"}, L"", placement) && page_->CreateIn(Handle());
}

HWND ToolPanel::Page() const { return page_->Handle(); }

void ToolPanel::SetCaption(std::wstring caption) {
  caption_ = std::move(caption);
  page_->InvalidateCaption();
}

void ToolPanel::Place(const PixelRect& open, HFONT captionFont, UINT dpi) {
  open_ = open;
  // The whole open width takes kSlideMs, so a partial slide takes a proportional share of it.
  motion_ = SlideMotion{open.width, kSlideMs};
  page_->SetLook(captionFont, dpi);
  ::SetWindowPos(Page(), nullptr, 0, 0, open.width, open.height, SWP_NOZORDER | SWP_NOACTIVATE);
  // A slide under way ends at once at the new size.
  ::KillTimer(Handle(), kSlideTimer);
  // The panel ends up fully open or fully closed, following the direction of its last slide.
  ShowWidth(opening_ ? open.width : 0);
}

void ToolPanel::SlideOut() { StartSlide(true); }

void ToolPanel::SlideIn() { StartSlide(false); }

void ToolPanel::StartSlide(bool opening) {
  opening_ = opening;
  // Starting from the width now shown lets a slide reversed halfway take only the distance back.
  startWidth_ = shownWidth_;
  slideStart_ = ::GetTickCount64();
  // An opening panel is raised above its siblings so it covers them as it grows.
  if (opening) ::SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::SetTimer(Handle(), kSlideTimer, kSlideTickMs, nullptr);
  // The first width is shown at once rather than after the first tick.
  SlideStep();
}

void ToolPanel::SlideStep() {
  const int elapsed = static_cast<int>(::GetTickCount64() - slideStart_);
  ShowWidth(SlideWidthAt(motion_, startWidth_, opening_, elapsed));
  // The step that finds the slide finished has already shown the target width.
  if (SlideFinished(motion_, startWidth_, opening_, elapsed)) ::KillTimer(Handle(), kSlideTimer);
}

void ToolPanel::ShowWidth(int width) {
  // A panel going in hands the keyboard focus back to the window's face first.
  if (width == 0 && ::IsChild(Handle(), ::GetFocus())) ::SetFocus(::GetParent(Handle()));
  shownWidth_ = width;
  ::SetWindowPos(Page(), nullptr, width - open_.width, 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
  ::SetWindowPos(Handle(), nullptr, open_.x, open_.y, width, open_.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | (width > 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

LRESULT ToolPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      // Timers other than the slide's timer go on to the default handling.
      if (wParam == kSlideTimer) {
        SlideStep();
        return 0;
      }
      break;
    case WM_ERASEBKGND:
      return 1;
    default:
      break;
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace zelvar
