#include "minimode/minimode_panel_win.h"

#include <windowsx.h>

#include "minimode/monitor_areas_win.h"
#include "minimode/panel_layout.h"
#include "minimode/panel_placement.h"
#include "minimode/skin_parts.h"
#include "minimode/skin_region_win.h"
#include "minimode/screen_rect_win.h"
#include "platform/application.h"
#include "widgets/dpi_scale.h"
#include "widgets/gdi_scope_win.h"
#include "widgets/label_win.h"
#include "widgets/ui_font_win.h"

namespace zelvar {

// A caption line of the panel. Presses on it belong to the panel, which drags itself
// and opens its menu, so the mouse goes through it.
class PanelCaption final : public Label {
 public:
  PanelCaption() : Label({L"ZelvarPanelCaption"}) {}

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return Label::HandleMessage(message, wParam, lParam);
  }
};

namespace {

// A line of the font fits the captions' 12-pixel pitch.
constexpr FontStyle kCaptionFont{.designLineHeight = 12};

}  // namespace

MiniModePanel::MiniModePanel() : Form("miniModePanel") {}

MiniModePanel::~MiniModePanel() = default;

bool MiniModePanel::CreateWindowAndShell() {
  WindowPlacement placement;
  placement.exStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
  placement.style = WS_POPUP | WS_CLIPCHILDREN;
  placement.x = placement.y = 0;
  placement.width = placement.height = 0;
  if (!CreateForm(WindowClass{L"ZelvarMiniMode"}, L"Zelvar", placement)) return false;
  const UINT dpi = ::GetDpiForWindow(Handle());
  magnet_ = std::make_unique<MagneticWindow>(Handle(), PanelMagneticRules(kDesignDpi));
  TakeDpi(dpi ? dpi : kDesignDpi);
  LayOut();
  return true;
}

void MiniModePanel::TakeDpi(unsigned dpi) {
  dpi_ = dpi;
  font_ = CreateUiFont(dpi, kCaptionFont);
  magnet_->SetRules(PanelMagneticRules(dpi));
}

void MiniModePanel::ShowCaptions(const std::vector<std::wstring>& captions) {
  while (captions_.size() > captions.size()) captions_.pop_back();
  while (captions_.size() < captions.size()) {
    auto caption = std::make_unique<PanelCaption>();
    // Without a window left in the system the panel shows the lines it has.
    if (!caption->CreateIn(Handle(), 0, PixelRect{})) break;
    caption->SetColour(textColour_);
    captions_.push_back(std::move(caption));
  }
  for (std::size_t i = 0; i < captions_.size(); ++i) ::SetWindowTextW(captions_[i]->Handle(), captions[i].c_str());
  LayOut();
}

// The window's size changes last: its outline follows in WM_SIZE.
void MiniModePanel::LayOut() {
  const PanelLayout layout = LayOutPanel(captions_.size(), dpi_);
  for (std::size_t i = 0; i < captions_.size(); ++i) {
    PanelCaption& caption = *captions_[i];
    const CaptionLine& line = layout.captions[i];
    ::SendMessageW(caption.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    ::SetWindowPos(caption.Handle(), nullptr, line.left, line.top, 0, line.height, SWP_NOZORDER | SWP_NOACTIVATE);
    caption.FitToText(Label::Anchor::Left);
  }
  ::SetWindowPos(Handle(), nullptr, 0, 0, layout.client.width, layout.client.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void MiniModePanel::SetColours(COLORREF text, COLORREF background) {
  textColour_ = text;
  backgroundColour_ = background;
  for (const auto& caption : captions_) caption->SetColour(text);
  ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

ScreenRect MiniModePanel::Bounds() const {
  RECT bounds{};
  ::GetWindowRect(Handle(), &bounds);
  return FromRect(bounds);
}

void MiniModePanel::SetTopLeft(ScreenPoint topLeft) {
  ::SetWindowPos(Handle(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MiniModePanel::MoveTo(ScreenPoint topLeft) {
  const ScreenRect seen = BringIntoView(RectAt(topLeft, Bounds().Size()), AllWorkAreas());
  SetTopLeft({seen.left, seen.top});
}

void MiniModePanel::PlaceAt(std::string_view keyword) {
  const ScreenRect now = Bounds();
  if (const std::optional<ScreenPoint> corner = CornerPlace(keyword, MonitorAreasAt(now).work, now.Size())) {
    SetTopLeft(*corner);
  }
}

void MiniModePanel::PaintBackground(HDC dc) const {
  RECT client;
  ::GetClientRect(Handle(), &client);
  const UniqueBrush back(::CreateSolidBrush(backgroundColour_));
  ::FillRect(dc, &client, back.get());
}

// The system moves the panel with the mouse until the button is let go; the call
// returns when the move has ended.
void MiniModePanel::Drag() {
  ::ReleaseCapture();
  ::SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  const ScreenRect now = Bounds();
  const ScreenPoint topLeft{now.left, now.top};
  Raise(OnDragged, topLeft, PositionAt(topLeft, now.Size(), MonitorAreasAt(now).work));
}

void MiniModePanel::OpenMenu(POINT at) {
  if (!popupMenu_) return;
  // A menu asked for from the keyboard opens at the pointer.
  if (at.x == -1 && at.y == -1) ::GetCursorPos(&at);
  // The panel never takes the focus, so the application's window tracks the menu.
  Application& application = Application::Instance();
  application.BringToFront();
  popupMenu_->SetPopupComponent(this);
  popupMenu_->Popup(application.Handle(), at);
}

LRESULT MiniModePanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WM_SIZE:
      // Every new size gets its outline at once, bottom row included.
      if (wParam != SIZE_MINIMIZED) SetOutline(Handle(), PanelOutline({LOWORD(lParam), HIWORD(lParam)}, dpi_));
      break;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
      Drag();
      return 0;
    case WM_WINDOWPOSCHANGING:
      // Shown by a hotkey or a menu, it must not take the focus from the program in use.
      reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOACTIVATE;
      break;
    case WM_SHOWWINDOW:
      if (wParam) Raise(OnShow, *this);
      break;
    case WM_CONTEXTMENU:
      OpenMenu(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_DPICHANGED: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      TakeDpi(HIWORD(wParam));
      SetTopLeft({suggested.left, suggested.top});
      LayOut();
      return 0;
    }
    default:
      break;
  }
  return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
