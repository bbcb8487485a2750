#pragma once
// The main window's hotkey entries are the system's hotkey control (msctls_hotkey32).
// Its word holds the virtual key in the low byte and its own modifier flags in the high
// byte (HKM_GETHOTKEY, HKM_SETHOTKEY); the rest of the program speaks hotkey values.
#include <cstdint>

#include "hotkeys/hotkey_value.h"

namespace zelvar {

// The control's word for a value. It has no Win modifier, so a value with Win becomes
// 0 (no combination) rather than a different, Win-less combination.
std::uint16_t ToEntryHotkey(HotkeyValue value);

// The value of the control's word; the extended-key flag is dropped (see the .cpp).
HotkeyValue FromEntryHotkey(std::uint16_t entryHotkey);

// HKM_SETRULES: the combinations the control refuses (wParam) and the modifiers it puts
// in their place (lParam's low word).
struct EntryRules {
  std::uint16_t invalidCombinations;
  std::uint16_t substituteModifiers;
};

// Every entry refuses a key without modifiers and a key with Shift alone; what it puts
// in their place differs per entry, given as modifier bits of a value.
EntryRules EntryRulesSubstituting(HotkeyValue substituteModifiers);

}  // namespace zelvar
