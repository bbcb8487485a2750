/*
 * Helpers for tests under Wine that look for tray icons. One asks the shell whether it holds an
 * icon for a window and id; the others list the visible icon windows of Wine's standalone X11 tray
 * and their centres on screen.
 */
#include "wine_tray_win.h"

#include <shellapi.h>

#include <string_view>

namespace zelvar::test {
namespace {

BOOL CALLBACK CollectIcon(HWND window, LPARAM lParam) {
  wchar_t name[32] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  // Class names longer than the 32-character buffer are cut, so they can never equal this one.
  if (std::wstring_view(name) == L"__winex11_tray_icon" && ::IsWindowVisible(window)) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
  }
  // Returning TRUE keeps the enumeration going over every child window.
  return TRUE;
}

}  // namespace

bool ShellHasIcon(HWND window, UINT id) {
  if (!window) return false;
  NOTIFYICONDATAW probe{};
  probe.cbSize = NOTIFYICONDATAW_V2_SIZE;
  probe.hWnd = window;
  probe.uID = id;
  // NIM_MODIFY with no flags changes nothing. It succeeds only when the shell holds an icon for
  // this window and id.
  return ::Shell_NotifyIconW(NIM_MODIFY, &probe);
}

std::vector<HWND> TrayIconWindows() {
  const HWND tray = ::FindWindowW(L"__winex11_standalone_tray", nullptr);
  std::vector<HWND> icons;
  if (tray && ::IsWindowVisible(tray)) ::EnumChildWindows(tray, &CollectIcon, reinterpret_cast<LPARAM>(&icons));
  return icons;
}

std::vector<POINT> TrayIconCentres() {
  std::vector<POINT> centres;
  for (const HWND icon : TrayIconWindows()) {
    RECT rect{};
    ::GetWindowRect(icon, &rect);
    // The centre is the integer midpoint of the window's screen rectangle, for example left 10 and
    // right 33 give x 21.
    centres.push_back({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  }
  return centres;
}

}  // namespace zelvar::test
