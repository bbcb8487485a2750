#include "minimode/minimode_panel_win.h"

#include <windowsx.h>

#include "platform/application.h"
#include "widgets/dpi_scale.h"
#include "widgets/gdi_scope_win.h"

namespace zelvar {
namespace {

constexpr int kDesignWidth = 160;
// Until the panel lists actions: its height with none, and the default background.
constexpr int kDesignHeight = 16;
constexpr COLORREF kColour = RGB(0, 0, 0);

}  // namespace

MiniModePanel::MiniModePanel() : Form("miniModePanel") {}

bool MiniModePanel::CreateWindowAndShell() {
  WindowPlacement placement;
  placement.exStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
  placement.style = WS_POPUP;
  placement.x = placement.y = 0;
  placement.width = placement.height = 0;
  if (!CreateForm(WindowClass{L"ZelvarMiniMode"}, L"Zelvar", placement)) return false;
  FitToDpi(::GetDpiForWindow(Handle()));
  return true;
}

void MiniModePanel::FitToDpi(UINT dpi) {
  ::SetWindowPos(Handle(), nullptr, 0, 0, ScaleToDpi(kDesignWidth, dpi), ScaleToDpi(kDesignHeight, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT MiniModePanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      BufferedPaint paint(Handle());
      UniqueBrush back(::CreateSolidBrush(kColour));
      ::FillRect(paint.Dc(), &paint.Client(), back.get());
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_WINDOWPOSCHANGING:
      // Shown by a hotkey or a menu, it must not take the focus from the program in use.
      reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOACTIVATE;
      break;
    case WM_SHOWWINDOW:
      if (wParam) Raise(OnShow, *this);
      break;
    case WM_CONTEXTMENU:
      if (popupMenu_) {
        // The panel never takes the focus, so the application's window tracks the menu.
        Application& application = Application::Instance();
        application.BringToFront();
        popupMenu_->SetPopupComponent(this);
        popupMenu_->Popup(application.Handle(), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      }
      return 0;
    case WM_DPICHANGED: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      FitToDpi(HIWORD(wParam));
      return 0;
    }
    default:
      break;
  }
  return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
