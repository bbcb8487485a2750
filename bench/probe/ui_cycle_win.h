#pragma once
// One round of Zelvar's windows as its user makes it, driven from outside: the main
// window shown, a language chosen in it and the window put away; the MiniMode
// panel shown and put away from the tray menu; the About window opened from the tray
// menu and closed. Tray clicks are posted to the icon's window as the shell posts
// them; menus are worked by keyboard.
#include <windows.h>

#include <string>

namespace zelvar::bench {

// Throws std::runtime_error naming the step that did not come about within the step
// time, or when the language box does not offer the language.
void CycleZelvarWindows(DWORD processId, const std::wstring& language);

}  // namespace zelvar::bench
