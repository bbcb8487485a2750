#pragma once
// Where key names come from: the keyboard layout active at the moment of the call, or
// a stand-in that names keys the same way.
#include <cstdint>
#include <string>

namespace zelvar {

class KeyNameSource {
 public:
  virtual ~KeyNameSource() = default;
  // Empty when the layout has no name for the key. Media keys the layout cannot name
  // are already given their fixed names (WithMediaKeyFallback).
  virtual std::wstring KeyName(std::uint8_t virtualKey) const = 0;
};

}  // namespace zelvar
