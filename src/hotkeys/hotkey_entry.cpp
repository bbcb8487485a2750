#include "hotkeys/hotkey_entry.h"

#include <array>

#include "hotkeys/key_name_rule.h"

namespace zelvar {
namespace {

constexpr std::uint32_t kHotkeyfShift = 0x01;
constexpr std::uint32_t kHotkeyfControl = 0x02;
constexpr std::uint32_t kHotkeyfAlt = 0x04;
constexpr std::uint32_t kHotkeyfExt = 0x08;

constexpr std::uint16_t kHkcombNone = 0x01;
constexpr std::uint16_t kHkcombS = 0x02;

constexpr std::array kEntryFlags{
    ModifierFlag{kShiftBit, kHotkeyfShift},
    ModifierFlag{kCtrlBit, kHotkeyfControl},
    ModifierFlag{kAltBit, kHotkeyfAlt},
};

std::uint16_t EntryWord(std::uint32_t flags, std::uint8_t virtualKey) {
  return static_cast<std::uint16_t>(flags << 8 | virtualKey);
}

}  // namespace

// The control shows a key by asking the layout for the name of its scan code, with the
// extended-key flag when it holds HOTKEYF_EXT. The dedicated Home, arrow, Insert ...
// keys share their scan codes with the keypad, so without the flag the control would
// show Home as "Num 7". It gets the flag for exactly the keys the hotkey text names as
// extended keys, so the entry and the text name a key alike.
std::uint16_t ToEntryHotkey(HotkeyValue value) {
  if (value & kWinBit) return 0;
  const std::uint8_t key = VirtualKeyOf(value);
  std::uint32_t flags = ToModifierFlags(value, kEntryFlags);
  if (IsExtendedKey(key)) flags |= kHotkeyfExt;
  return EntryWord(flags, key);
}

// HOTKEYF_EXT is no modifier: it only records which of two physical keys with one scan
// code was typed, e.g. the dedicated Home key rather than keypad 7 with Num Lock off;
// both send virtual key 36. RegisterHotKey takes a virtual key and fires for both, and
// a value has no bit for the flag, so it is dropped.
HotkeyValue FromEntryHotkey(std::uint16_t entryHotkey) {
  const auto key = static_cast<std::uint8_t>(entryHotkey & 0xFF);
  return JoinHotkey(key, FromModifierFlags(entryHotkey >> 8, kEntryFlags));
}

EntryRules EntryRulesSubstituting(HotkeyValue substituteModifiers) {
  return {static_cast<std::uint16_t>(kHkcombNone | kHkcombS),
          static_cast<std::uint16_t>(ToModifierFlags(substituteModifiers, kEntryFlags))};
}

}  // namespace zelvar
