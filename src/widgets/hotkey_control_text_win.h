#pragma once
// What a hotkey control shows: the names of its modifiers and of its key, as the system
// names them, joined with " + ", so the control can be made wide enough for it.
#include <windows.h>

#include <string>

namespace zelvar {

std::wstring HotkeyControlText(HWND hotkeyControl);
// Its width in device pixels in the control's own font.
int HotkeyControlTextWidth(HWND hotkeyControl);

}  // namespace zelvar
