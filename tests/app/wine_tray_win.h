#pragma once
// The notification area as a test sees it from outside the program that owns an icon:
// on a display without a tray of its own, Wine shows the icons in a small window, one
// child window per icon.
#include <windows.h>

#include <vector>

namespace zelvar::test {

// Whether the shell holds the icon of this window and id now.
bool ShellHasIcon(HWND window, UINT id);

// The windows of the icons Wine's tray window shows.
std::vector<HWND> TrayIconWindows();

// The middles of the icons Wine's tray window shows, in screen coordinates.
std::vector<POINT> TrayIconCentres();

}  // namespace zelvar::test
