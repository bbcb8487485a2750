/*
 * Reads whether Shift, Alt and Ctrl are held at this moment and packs the answer into ShiftState
 * flags.
 */
#include <windows.h>

#include "platform/mouse_event.h"

namespace zelvar {
namespace {

// The high bit of GetAsyncKeyState's result is set while the key is down; VK_MENU is the Alt key.
bool Held(int key) { return (::GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

ShiftState KeyShiftStateNow() {
  return static_cast<ShiftState>((Held(VK_SHIFT) ? ssShift : 0) | (Held(VK_MENU) ? ssAlt : 0) |
                                  (Held(VK_CONTROL) ? ssCtrl : 0));
}

}  // namespace zelvar
