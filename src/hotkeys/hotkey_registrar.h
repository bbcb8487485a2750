#pragma once
// What keeping the bindings registered needs of the hotkey manager, so that the rules
// can be tested without the system's hotkeys.
#include <cstdint>

#include "hotkeys/hotkey_value.h"

namespace zelvar {

class HotkeyRegistrar {
 public:
  virtual ~HotkeyRegistrar() = default;
  // The registration's id, or 0 when the combination cannot be had: another program
  // holds it, or it is registered here already.
  virtual std::uint16_t RegisterCombination(HotkeyValue value) = 0;
  virtual bool DropCombination(std::uint16_t id) = 0;
};

}  // namespace zelvar
