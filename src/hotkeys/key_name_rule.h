#pragma once
// The parts of naming a virtual key that do not depend on the keyboard layout: how the
// layout is asked (GetKeyNameText's parameter) and what replaces a name it cannot give.
#include <cstdint>
#include <string>

namespace zelvar {

inline constexpr std::uint8_t kVkShift = 16;
inline constexpr std::uint8_t kVkControl = 17;
inline constexpr std::uint8_t kVkMenu = 18;

// Page Up to Down (33-40), Insert and Delete: the dedicated keys whose scan codes they
// share with their keypad twins; only the extended-key flag tells the layout which one.
bool IsExtendedKey(std::uint8_t virtualKey);

// GetKeyNameText's parameter: the scan code in bits 16-23, the extended-key flag in
// bit 24. A parameter of 0 is not worth asking about: the key has no name.
std::int32_t KeyNameParameter(std::uint32_t scanCode, std::uint8_t virtualKey);

// Many layouts name the media keys (166-183) not at all or, through the scan code of a
// letter key, with one letter; those get a fixed English name. Other names stay.
std::wstring WithMediaKeyFallback(std::uint8_t virtualKey, std::wstring layoutName);

}  // namespace zelvar
