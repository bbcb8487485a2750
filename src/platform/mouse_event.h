#pragma once
// What mouse events tell their handlers: the button, and the keys and buttons held.
#include <cstdint>
#include <functional>

#include "platform/component.h"

namespace zelvar {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = std::uint8_t;
enum TShiftFlag : TShiftState {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
};

// x and y are screen coordinates.
using TMouseEvent =
    std::function<void(Component& sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(Component& sender, TShiftState shift, int x, int y)>;

// The Shift, Alt and Ctrl keys held down now.
TShiftState KeyShiftStateNow();

constexpr TShiftState ShiftOf(TMouseButton button) {
  return button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
}

}  // namespace zelvar
