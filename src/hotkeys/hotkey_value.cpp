/*
 * Converts between hotkey values and RegisterHotKey's packing. ToRegistration splits a value into
 * fsModifiers and vk, and FromHotkeyMessage rebuilds one from WM_HOTKEY's lParam, both through the
 * same flag table.
 */
#include "hotkeys/hotkey_value.h"

#include <array>

namespace zelvar {
namespace {

// Each row pairs a value bit with its MOD_ flag. Both conversions test every row, so the order of
// the rows does not matter.
constexpr std::array kRegistrationFlags{
    ModifierFlag{kAltBit, kModAlt},
    ModifierFlag{kCtrlBit, kModControl},
    ModifierFlag{kShiftBit, kModShift},
    ModifierFlag{kWinBit, kModWin},
};

}  // namespace

std::uint8_t VirtualKeyOf(HotkeyValue value) { return static_cast<std::uint8_t>(value & 0xFF); }

HotkeyValue ModifierBitsOf(HotkeyValue value) { return value & kModifierBits; }

HotkeyValue JoinHotkey(std::uint16_t virtualKey, HotkeyValue modifierBits) {
  // Example: key 0x23 with kCtrlBit|kAltBit gives 0xC023. Bits of modifierBits outside
  // kModifierBits are dropped before the sum.
  return virtualKey + ModifierBitsOf(modifierBits);
}

std::uint32_t ToModifierFlags(HotkeyValue value, std::span<const ModifierFlag> flags) {
  std::uint32_t packed = 0;
  for (const ModifierFlag& f : flags) {
    if (value & f.valueBit) packed |= f.flag;
  }
  return packed;
}

HotkeyValue FromModifierFlags(std::uint32_t packed, std::span<const ModifierFlag> flags) {
  HotkeyValue bits = 0;
  for (const ModifierFlag& f : flags) {
    if (packed & f.flag) bits |= f.valueBit;
  }
  return bits;
}

HotkeyRegistration ToRegistration(HotkeyValue value) {
  return {ToModifierFlags(value, kRegistrationFlags), VirtualKeyOf(value)};
}

HotkeyValue FromHotkeyMessage(std::intptr_t lParam) {
  const auto word = static_cast<std::uint32_t>(lParam);
  // Example: lParam 0x00230003 gives flags 3 (Alt and Control) and key 0x23, which join to 0xC023.
  const auto modifiers = word & 0xFFFF;
  const auto virtualKey = static_cast<std::uint16_t>(word >> 16);
  return JoinHotkey(virtualKey, FromModifierFlags(modifiers, kRegistrationFlags));
}

}  // namespace zelvar
