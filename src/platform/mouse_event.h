#pragma once
// What mouse events tell their handlers: the button, and the keys and buttons held.
#include <cstdint>
#include <functional>

#include "platform/component.h"

namespace zelvar {

enum MouseButton { mbLeft, mbRight, mbMiddle };

using ShiftState = std::uint8_t;
enum ShiftFlag : ShiftState {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
};

// x and y are screen coordinates.
using MouseEvent =
    std::function<void(Component& sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Component& sender, ShiftState shift, int x, int y)>;

// The Shift, Alt and Ctrl keys held down now.
ShiftState KeyShiftStateNow();

constexpr ShiftState ShiftOf(MouseButton button) {
  return button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
}

}  // namespace zelvar
