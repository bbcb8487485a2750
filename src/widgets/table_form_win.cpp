/*
 * Builds a form window, creates its table of controls and lays it out for the window's DPI.
 * CreateTable makes the window at zero size, because the size depends on the DPI, which is only
 * known once the window exists. It then creates the controls in the form and in the extra host
 * windows, applies fonts, icons and placement for that DPI, and centres the window. Every layout
 * pass gives the controls their DPI placement through ApplyDpi or Refit, and FitClient then
 * resizes the frame until the client area matches the design size. The face is painted only in
 * WM_PAINT, through a buffer.
 */
#include "widgets/table_form_win.h"

#include <windowsx.h>

#include <utility>

#include "platform/icon.h"
#include "widgets/gdi_scope_win.h"

namespace zelvar {
namespace {

constexpr WORD kProgramIcon = 1;

}  // namespace

bool TableForm::CreateTable(const TableFormLook& look, const std::wstring& caption, std::span<const ControlPlan> table,
                            int firstControlId) {
  look_ = look;
  WindowPlacement placement;
  placement.style = look.style | WS_CLIPCHILDREN;
  placement.exStyle = look.exStyle | WS_EX_CONTROLPARENT;
  placement.x = placement.y = 0;
  // The real size is set once ApplyDpi has placed the controls, further down.
  placement.width = placement.height = 0;
  placement.menuOrId = look.menu;
  if (!CreateForm(WindowClass{look.className}, caption, placement)) return false;

  // Host 0 is the form itself, and the extra hosts follow in the order CreateExtraHosts returns
  // them.
  std::vector<HWND> hosts{Handle()};
  for (HWND extra : CreateExtraHosts()) hosts.push_back(extra);
  if (!controls_.Create(table, hosts, firstControlId)) return false;
  // Until this exists, WM_ACTIVATE only records active_.
  keys_ = std::make_unique<DialogKeys>(Handle());

  dpi_ = ::GetDpiForWindow(Handle());
  // This has to run before WindowSizeAt, because Place here sets extraClientWidth_, which the
  // window size includes.
  ApplyDpi(dpi_);
  // Centred on the desktop of the screen it came up on.
  MONITORINFO monitor{sizeof monitor};
  ::GetMonitorInfoW(::MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  // With a work area from 0 to 1920 and a window 800 wide, the left edge lands at 560.
  const SIZE size = WindowSizeAt(dpi_);
  const RECT& work = monitor.rcWork;
  ::SetWindowPos(Handle(), nullptr, work.left + (work.right - work.left - size.cx) / 2,
                 work.top + (work.bottom - work.top - size.cy) / 2, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  FitClient();
  return true;
}

void TableForm::FitClient() {
  // The frame may differ from the one the system computed in advance (a menu bar in two
  // rows, a frame drawn for another DPI): the client area is what must come out right.
  RECT client;
  RECT frame;
  ::GetClientRect(Handle(), &client);
  ::GetWindowRect(Handle(), &frame);
  const int wantedWidth = ScaleToDpi(look_.designClient.cx, dpi_) + extraClientWidth_;
  const int wantedHeight = ScaleToDpi(look_.designClient.cy, dpi_);
  // At 144 DPI a design width of 400 wants a client 600 wide, plus any extra width.
  if (client.right == wantedWidth && client.bottom == wantedHeight) return;
  ::SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left + wantedWidth - client.right,
                 frame.bottom - frame.top + wantedHeight - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE TableForm::WindowSizeAt(UINT dpi) const {
  // The menu flag follows look_.menu, so a window without one gets no menu-bar height.
  RECT frame{0, 0, ScaleToDpi(look_.designClient.cx, dpi) + extraClientWidth_, ScaleToDpi(look_.designClient.cy, dpi)};
  ::AdjustWindowRectExForDpi(&frame, look_.style, look_.menu != nullptr, look_.exStyle | WS_EX_CONTROLPARENT, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void TableForm::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  // The fonts and icons in use stay alive until every window has the new ones.
  const std::unique_ptr<UiFonts> previousFonts = std::exchange(fonts_, std::make_unique<UiFonts>(dpi));
  const UniqueIcon previousSmall = std::move(smallIcon_);
  const UniqueIcon previousBig = std::move(bigIcon_);
  // The program's icon in the caption and the task switcher, at this DPI's sizes.
  const HINSTANCE module = ::GetModuleHandleW(nullptr);
  smallIcon_ = LoadSmallIcon(module, kProgramIcon, dpi);
  bigIcon_.reset(static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                                 ::GetSystemMetricsForDpi(SM_CXICON, dpi),
                                                 ::GetSystemMetricsForDpi(SM_CYICON, dpi), LR_DEFAULTCOLOR)));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
  ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->normal.get()), FALSE);
  // Place returns the extra width in device pixels that texts wider than their scaled boxes
  // needed.
  extraClientWidth_ = controls_.Place(dpi, *fonts_);
  PlaceExtras(dpi);
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TableForm::Refit() {
  // Refit keeps the current DPI and fonts and only re-measures the texts.
  extraClientWidth_ = controls_.Place(dpi_, *fonts_);
  FitClient();
}

void TableForm::PaintFace(HDC dc, const RECT& client) {
  ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
}

LRESULT TableForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      // The buffered painting, together with WM_ERASEBKGND returning 1, means the face is drawn
      // once per paint with no separate erase.
      BufferedPaint paint(Handle());
      PaintFace(paint.Dc(), paint.Client());
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT client;
      ::GetClientRect(Handle(), &client);
      PaintFace(reinterpret_cast<HDC>(wParam), client);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      ::SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(::GetStockObject(WHITE_BRUSH));
    case WM_COMMAND:
      // lParam 0 means a menu or an accelerator. A control message that Dispatch does not take is
      // also passed on, with only its identifier.
      if (lParam == 0 || !controls_.Dispatch(wParam, lParam)) Command(LOWORD(wParam));
      return 0;
    case WM_ACTIVATE:
      // Both WA_ACTIVE and WA_CLICKACTIVE count as active.
      active_ = LOWORD(wParam) != WA_INACTIVE;
      if (keys_) keys_->SetActive(active_);
      return Form::HandleMessage(message, wParam, lParam);
    case WM_CONTEXTMENU: {
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // An lParam of -1 marks a context menu asked for from the keyboard, which carries no mouse
      // position.
      if (lParam == -1) {
        // From the keyboard: at the window's top left corner.
        at = {0, 0};
        ::ClientToScreen(Handle(), &at);
      }
      ContextMenu(at);
      return 0;
    }
    case WM_DPICHANGED: {
      // Only the position of the system's suggested rectangle is used; the size comes from
      // WindowSizeAt.
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      const UINT dpi = HIWORD(wParam);
      // This size still uses the previous DPI's extraClientWidth_, so FitClient corrects the frame
      // once ApplyDpi has re-measured the texts.
      const SIZE size = WindowSizeAt(dpi);
      ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      ApplyDpi(dpi);
      FitClient();
      return 0;
    }
    default:
      return Form::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace zelvar
