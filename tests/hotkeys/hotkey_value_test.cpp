/*
 * Checks how a packed hotkey value splits into a virtual key and modifier bits, how it becomes the
 * modifier flags and key handed to registration, and how the hotkey message's parameter turns back
 * into the same value. Each case runs both ways, so a value that survives registration must come
 * back unchanged from the message.
 */
#include "hotkeys/hotkey_value.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

constexpr HotkeyValue kAltS = 32851;
constexpr HotkeyValue kCtrlF10 = 16505;
constexpr HotkeyValue kAllModifiersHome = kCtrlBit | kShiftBit | kAltBit | kWinBit | 36;

// Packs the parameter the way the hotkey message carries it: the key goes in the high 16 bits and
// the modifier flags in the low ones, so (kModAlt, 83) gives 83 << 16 | kModAlt.
std::intptr_t HotkeyMessageLParam(std::uint32_t modifiers, std::uint32_t virtualKey) {
  return static_cast<std::intptr_t>(virtualKey << 16 | modifiers);
}

TEST(HotkeyValue, SplitsIntoKeyAndModifiersIgnoringUnusedBits) {
  constexpr HotkeyValue withUnusedBits = 0xFFFEFF79;  // bits 8-12 and 17-31 set, Win not
  EXPECT_EQ(VirtualKeyOf(withUnusedBits), 0x79);
  EXPECT_EQ(ModifierBitsOf(withUnusedBits), kShiftBit | kCtrlBit | kAltBit);
  EXPECT_EQ(ToRegistration(withUnusedBits).modifiers, kModAlt | kModControl | kModShift);
}

TEST(HotkeyValue, ConvertsToRegistrationAndBackFromTheHotkeyMessage) {
  struct Case {
    HotkeyValue value;
    std::uint32_t modifiers;
    std::uint32_t virtualKey;
  };
  const Case cases[] = {
      {kAltS, kModAlt, 83},
      {kCtrlF10, kModControl, 121},
      {kShiftBit | 65, kModShift, 65},
      {kWinBit | 65, kModWin, 65},
      {kAllModifiersHome, kModAlt | kModControl | kModShift | kModWin, 36},
      {121, 0, 121},
  };
  for (const Case& c : cases) {
    const HotkeyRegistration registration = ToRegistration(c.value);
    EXPECT_EQ(registration.modifiers, c.modifiers) << c.value;
    EXPECT_EQ(registration.virtualKey, c.virtualKey) << c.value;
    // This is the round trip: the flags and key that registration took must rebuild the original
    // value.
    EXPECT_EQ(FromHotkeyMessage(HotkeyMessageLParam(c.modifiers, c.virtualKey)), c.value)
        << c.value;
  }
}

TEST(HotkeyValue, MessageFlagsOtherThanTheFourModifiersCarryNothing) {
  constexpr std::uint32_t kModNoRepeat = 0x4000;
  // A flag beyond Alt, Ctrl, Shift and Win is dropped, so the result equals the plain Alt value.
  EXPECT_EQ(FromHotkeyMessage(HotkeyMessageLParam(kModAlt | kModNoRepeat, 83)), kAltS);
}

TEST(HotkeyValue, JoiningAddsTheKeyRatherThanMaskingIt) {
  // 0x100 does not fit in the low byte yet reaches the result, so the key is added, not masked. In
  // the second check, the extra 0x1F00 bits in the modifiers leave no trace in kAltS.
  EXPECT_EQ(JoinHotkey(0x100, kCtrlBit), 0x4100u);
  EXPECT_EQ(JoinHotkey(83, kAltBit | 0x1F00), kAltS);
}

}  // namespace
}  // namespace zelvar
