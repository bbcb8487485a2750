/*
 * Drives the real Windows desktop for tests by injecting synthetic keyboard and mouse events
 * through SendInput. Keys go down in order and come up in reverse, menu items are picked by
 * keyboard, and clicks land at a screen point.
 */
#include "desktop_input_win.h"

#include <vector>

namespace zelvar::test {
namespace {

INPUT KeyInput(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  return input;
}

INPUT MouseInput(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

void Send(const std::vector<INPUT>& inputs) {
  ::SendInput(static_cast<UINT>(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
}

}  // namespace

void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) inputs.push_back(KeyInput(key, 0));
  // Releasing in reverse gives, for {VK_CONTROL, 'A'}, Ctrl down, A down, A up, Ctrl up, so a
  // modifier stays held over the whole chord.
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) inputs.push_back(KeyInput(*key, KEYEVENTF_KEYUP));
  Send(inputs);
}

void ChooseMenuItem(std::size_t item) {
  // Home first moves the highlight to the top item, so item 0 is chosen by Return alone and item 2
  // after two Down presses.
  PressKeys({VK_HOME});
  for (std::size_t step = 0; step < item; ++step) PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
}

void ClickAt(POINT at, MouseButton button) {
  ::SetCursorPos(at.x, at.y);
  const bool left = button == MouseButton::Left;
  Send({MouseInput(left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN),
        MouseInput(left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP)});
}

}  // namespace zelvar::test
