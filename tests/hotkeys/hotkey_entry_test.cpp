/*
 * Checks the conversion between the program's hotkey values and the hotkey control's 16-bit form,
 * where each modifier becomes a flag above the virtual key. Also checks the entry rules, which
 * refuse plain and Shift-only combinations.
 */
#include "hotkeys/hotkey_entry.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

// The control's flags, as commctrl.h defines them.
constexpr std::uint16_t kShift = 0x100, kControl = 0x200, kAlt = 0x400, kExt = 0x800;

// Example: 32851 is 0x8000 plus 83 ('S') and becomes kAlt | 83 = 0x453. The Home and Delete rows
// gain kExt on the way to the control and lose it on the way back.
TEST(HotkeyEntry, ConvertsBothWays) {
  struct Case {
    HotkeyValue value;
    std::uint16_t entry;
  };
  const Case cases[] = {
      {0, 0},
      {119, 119},                                       // F8
      {32851, kAlt | 83},                               // Alt+S
      {16505, kControl | 121},                          // Ctrl+F10
      {kShiftBit | 65, kShift | 65},
      {kCtrlBit | kShiftBit | kAltBit | 36, kControl | kShift | kAlt | kExt | 36},  // Home
      {kShiftBit | 46, kShift | kExt | 46},             // Delete
      {103, 103},                                       // keypad 7
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToEntryHotkey(c.value), c.entry) << c.value;
    EXPECT_EQ(FromEntryHotkey(c.entry), c.value) << c.entry;
  }
}

// Key 36 gives the same Ctrl value with or without kExt, so a value cannot tell which of the two
// keys was typed.
TEST(HotkeyEntry, TheDedicatedKeyAndItsKeypadTwinGiveOneValue) {
  EXPECT_EQ(FromEntryHotkey(kControl | kExt | 36), kCtrlBit | 36);
  EXPECT_EQ(FromEntryHotkey(kControl | 36), kCtrlBit | 36);  // keypad 7, Num Lock off
}

// The control has no Win flag, so any value with kWinBit converts to 0 rather than losing its Win
// part.
TEST(HotkeyEntry, AValueWithWinShowsAsNoCombination) {
  EXPECT_EQ(ToEntryHotkey(kWinBit | 65), 0);
  EXPECT_EQ(ToEntryHotkey(kWinBit | kCtrlBit | 65), 0);
}

TEST(HotkeyEntry, RefusesNoModifierAndShiftAloneWithTheEntrysSubstitute) {
  constexpr std::uint16_t kNoneAndShift = 0x01 | 0x02;  // HKCOMB_NONE | HKCOMB_S
  struct Case {
    HotkeyValue substitute;
    std::uint16_t flags;
  };
  // The refused set is plain and Shift-only whatever substitute is asked for; substitute 0 gives
  // no flags, kCtrlBit gives 0x02 and kAltBit gives 0x04.
  const Case cases[] = {{0, 0}, {kCtrlBit, 0x02}, {kAltBit, 0x04}};
  for (const Case& c : cases) {
    const EntryRules rules = EntryRulesSubstituting(c.substitute);
    EXPECT_EQ(rules.invalidCombinations, kNoneAndShift);
    EXPECT_EQ(rules.substituteModifiers, c.flags) << c.substitute;
  }
}

}  // namespace
}  // namespace zelvar
