/*
 * Builds keyboard and mouse INPUT records and hands each group to SendInput as one batch, so the
 * system queues that batch without other input in between. A key combination queues every key down
 * before any key up. A click first places the pointer with SetCursorPos, then queues the button's
 * down and up. A drag is split into three calls: a press, an absolute move and a release, so the
 * test can let the program react between them.
 */
#include "support/desktop_input_win.h"

#include <vector>

namespace zelvar::test_support {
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

INPUT ButtonInput(MouseButton button, bool down) {
  if (button == MouseButton::Left) return MouseInput(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  return MouseInput(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
}

// The vector's size tells SendInput how many records to read, so an empty vector queues nothing;
// the const_cast only matches the API's non-const pointer.
void Send(const std::vector<INPUT>& inputs) {
  ::SendInput(static_cast<UINT>(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
}

}  // namespace

void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) inputs.push_back(KeyInput(key, 0));
  // Every key's up comes after all the downs in the same batch, so the system sees the whole
  // combination held at once.
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) inputs.push_back(KeyInput(*key, KEYEVENTF_KEYUP));
  Send(inputs);
}

void ChooseMenuItem(std::size_t item) {
  PressKeys({VK_HOME});
  // For item 2 the keys are Home, Down, Down, Return, each sent as its own batch.
  for (std::size_t step = 0; step < item; ++step) PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
}

void ClickAt(POINT at, MouseButton button) {
  ::SetCursorPos(at.x, at.y);
  Send({ButtonInput(button, true), ButtonInput(button, false)});
}

void PressButtonAt(POINT at, MouseButton button) {
  ::SetCursorPos(at.x, at.y);
  Send({ButtonInput(button, true)});
}

// Absolute places run from 0 to 65535 across the primary screen.
void MovePointerTo(POINT to) {
  INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  // Dividing by the width minus one maps the last pixel to 65535: on a 1920-wide screen x 1919
  // gives 65535, and x 960 gives MulDiv(960, 65535, 1919) = 32785 after rounding.
  move.mi.dx = ::MulDiv(to.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
  move.mi.dy = ::MulDiv(to.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
  Send({move});
}

void ReleaseButton(MouseButton button) { Send({ButtonInput(button, false)}); }

}  // namespace zelvar::test_support
