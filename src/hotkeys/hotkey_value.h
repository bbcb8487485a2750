#pragma once
// A hotkey value packs one key combination into a number: the virtual-key code in
// bits 0-7 and one bit per modifier above it. The hotkey file's text, the entry
// controls and RegisterHotKey each pack combinations their own way; the conversions
// go through this value.
#include <cstdint>
#include <span>

namespace zelvar {

using HotkeyValue = std::uint32_t;  // 0: no combination

inline constexpr HotkeyValue kShiftBit = 0x2000;
inline constexpr HotkeyValue kCtrlBit = 0x4000;
inline constexpr HotkeyValue kAltBit = 0x8000;
inline constexpr HotkeyValue kWinBit = 0x10000;
inline constexpr HotkeyValue kModifierBits = kShiftBit | kCtrlBit | kAltBit | kWinBit;

// Bits 8-12 and 17-31 carry nothing and are ignored.
std::uint8_t VirtualKeyOf(HotkeyValue value);
HotkeyValue ModifierBitsOf(HotkeyValue value);

// The key is added, not masked: a received key code is taken as it comes.
HotkeyValue JoinHotkey(std::uint16_t virtualKey, HotkeyValue modifierBits);

// One flag of another packing of the modifiers, beside the value bit it stands for.
struct ModifierFlag {
  HotkeyValue valueBit;
  std::uint32_t flag;
};
std::uint32_t ToModifierFlags(HotkeyValue value, std::span<const ModifierFlag> flags);
HotkeyValue FromModifierFlags(std::uint32_t packed, std::span<const ModifierFlag> flags);

// RegisterHotKey's modifier flags (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN).
inline constexpr std::uint32_t kModAlt = 1;
inline constexpr std::uint32_t kModControl = 2;
inline constexpr std::uint32_t kModShift = 4;
inline constexpr std::uint32_t kModWin = 8;

struct HotkeyRegistration {
  std::uint32_t modifiers;  // RegisterHotKey's fsModifiers
  std::uint32_t virtualKey;  // its vk
};
HotkeyRegistration ToRegistration(HotkeyValue value);

// WM_HOTKEY's lParam: the modifier flags in the low word, the key in the high word.
HotkeyValue FromHotkeyMessage(std::intptr_t lParam);

}  // namespace zelvar
