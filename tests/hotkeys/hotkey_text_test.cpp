/*
 * Tests HotkeyText, which formats a hotkey value as modifier names joined by '+' ahead of the
 * key's name and parses such text back, using names from a key-name table. Modifier names are read
 * from the table once, when HotkeyText is built, while key names are looked up on every call.
 * Parsing accepts blanks around parts and any letter case, except where the cases note otherwise,
 * and gives 0 when any part names neither a modifier nor a key.
 */
#include "hotkeys/hotkey_text.h"

#include <gtest/gtest.h>

#include "layout_properties.h"
#include "stand_in_key_names.h"

namespace zelvar {
namespace {

constexpr HotkeyValue kNumPlus = 107;

class HotkeyTextOnUsEnglish : public testing::Test {
 protected:
  StandInKeyNames keys_ = StandInKeyNames::UsEnglish();
};

TEST_F(HotkeyTextOnUsEnglish, TakesTheModifierNamesFromTheLayout) {
  const HotkeyText text(keys_);
  EXPECT_EQ(text.Modifiers().ctrl, L"Ctrl");
  EXPECT_EQ(text.Modifiers().shift, L"Shift");
  EXPECT_EQ(text.Modifiers().alt, L"Alt");
  EXPECT_EQ(text.Modifiers().win, L"Win");
}

TEST_F(HotkeyTextOnUsEnglish, FormatsModifiersInFixedOrderBeforeTheKeyName) {
  const HotkeyText text(keys_);
  struct Case {
    HotkeyValue value;
    const wchar_t* text;
  };
  // The order is always Ctrl, Shift, Alt, Win. Only the low byte picks the key, and a key without
  // a name still gets its modifiers and an empty name.
  const Case cases[] = {
      {121, L"F10"},
      {16505, L"Ctrl+F10"},
      {32851, L"Alt+S"},
      {kAltBit | kShiftBit | kCtrlBit | 36, L"Ctrl+Shift+Alt+Home"},
      {kWinBit | kAltBit | kShiftBit | kCtrlBit | 65, L"Ctrl+Shift+Alt+Win+A"},
      {0, L""},
      {kCtrlBit | kNumPlus, L"Ctrl+Num +"},
      {kAltBit | 173, L"Alt+Volume Mute"},
      {kAltBit | 166, L"Alt+Browser Back"},
      {kCtrlBit | 0x1F00 | 121, L"Ctrl+F10"},  // bits 8-12 carry nothing
      {kCtrlBit | 7, L"Ctrl+"},                 // a key without a name
  };
  for (const Case& c : cases) EXPECT_EQ(text.FormatHotkey(c.value), c.text) << c.value;
}

TEST_F(HotkeyTextOnUsEnglish, ParsesModifierWordsAndKeyNames) {
  const HotkeyText text(keys_);
  struct Case {
    const wchar_t* text;
    HotkeyValue value;
  };
  // Modifier words may come in any order and may repeat, an empty part is skipped, and a key name
  // that contains " +" still reads as one key.
  const Case cases[] = {
      {L"alt+s", 32851},
      {L"ALT + s", 32851},
      {L"F10", 121},
      {L"Ctrl+F10", 16505},
      {L"  ctrl +\tf10 \r", 16505},
      {L"Ctrl+Alt+End", kCtrlBit | kAltBit | 35},
      {L"Alt+Ctrl+End", kCtrlBit | kAltBit | 35},
      {L"Shift+Shift+A", kShiftBit | 65},
      {L"win+a", kWinBit | 65},
      {L"Ctrl+Num +", kCtrlBit | kNumPlus},
      {L"Num +", kNumPlus},
      {L"Ctrl+Shift+Alt+Page Down", kCtrlBit | kShiftBit | kAltBit | 34},
      {L"alt+VOLUME MUTE", kAltBit | 173},
      {L"Alt+d", kAltBit | 68},  // one letter is that letter, not a media key's
      {L"Ctrl+;", kCtrlBit | 186},
      {L"Ctrl+Right Shift", kCtrlBit | 161},
      {L"+F10", 121},
      {L"Ctrl++F10", 16505},
      {L"ctrl", 17},   // found by name: the lone-modifier test heeds letter case
      {L"Ctrl+ctrl", kCtrlBit | 17},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text.ParseHotkey(c.text), c.value) << testing::PrintToString(std::wstring(c.text));
  }
}

TEST_F(HotkeyTextOnUsEnglish, ReadsZeroForTextThatNamesNoCombination) {
  const HotkeyText text(keys_);
  // A lone modifier in the layout's own spelling gives 0, unlike "ctrl" in the parse cases, and an
  // unknown part anywhere makes the whole text 0.
  const wchar_t* const cases[] = {
      L"",
      L"   ",
      L"+",
      L"Shift",
      L"Ctrl",
      L"Win",
      L"Ctrl+",
      L"Ctrl+Shift+Alt+Win",
      L"Foo+F10",       // a first part that names no modifier
      L"Ctrl+Foo+F10",
      L"Ctrl+Del",      // no key is called that
      L"Ctrl+num +",    // the "Num" repair heeds letter case
      L"Ctrl+\t",       // a part of control characters names no key
      L"Ctrl+\x01+A",
  };
  for (const wchar_t* t : cases) {
    EXPECT_EQ(text.ParseHotkey(t), 0u) << testing::PrintToString(std::wstring(t));
  }
}

TEST_F(HotkeyTextOnUsEnglish, ANameTwoKeysShareReadsAsTheLowerKey) {
  // Key 9 now shares the name of the key already called Esc; matching without regard to case picks
  // key 9, the lower of the two.
  keys_.Rename(9, L"esc");
  const HotkeyText text(keys_);
  EXPECT_EQ(text.ParseHotkey(L"Esc"), 9u);
  EXPECT_EQ(text.ParseHotkey(L"alt"), 18u);  // also 164 and 165
  EXPECT_EQ(ExpectSharedNamesReadAsTheLowestKey(keys_), 1);  // "Esc"; the rest are modifiers
}

TEST_F(HotkeyTextOnUsEnglish, EveryEntryValueWithANameOfItsOwnReadsBack) {
  EXPECT_GT(ExpectEntryValuesReadBack(keys_), 8 * 100);
}

TEST_F(HotkeyTextOnUsEnglish, AKeyNamedPlusCannotBeReadBackWithAModifier) {
  // Format writes the name as it is, but the parser takes both plus signs as separators, so the
  // text reads as Ctrl with no key.
  keys_.Rename(187, L"+");
  const HotkeyText text(keys_);
  EXPECT_EQ(text.FormatHotkey(kCtrlBit | 187), L"Ctrl++");
  EXPECT_EQ(text.ParseHotkey(L"Ctrl++"), 0u);
}

TEST_F(HotkeyTextOnUsEnglish, KeepsModifierNamesButAsksForKeyNamesAnew) {
  // text is built before the renames, so Ctrl keeps the name read at construction, while key 121's
  // new name is used at once and in any case.
  const HotkeyText text(keys_);
  keys_.Rename(17, L"Strg").Rename(121, L"Funktion 10");
  EXPECT_EQ(text.FormatHotkey(16505), L"Ctrl+Funktion 10");
  EXPECT_EQ(text.ParseHotkey(L"Ctrl+funktion 10"), 16505u);
}

TEST(HotkeyTextWinName, IsInCapitalsWhenTheAltNameIsCapitalsOnly) {
  struct Case {
    const wchar_t* alt;
    const wchar_t* win;
  };
  // Win is written in capitals only when the Alt name is empty or made only of the letters A to Z;
  // "ALT1" has a digit and "ÁLT" a non-ASCII capital, so both give "Win".
  const Case cases[] = {
      {L"Alt", L"Win"}, {L"ALT", L"WIN"}, {L"", L"WIN"},
      {L"AltGr", L"Win"}, {L"ALT1", L"Win"}, {L"ÁLT", L"Win"},
  };
  for (const Case& c : cases) {
    auto keys = StandInKeyNames::UsEnglish();
    keys.Rename(18, c.alt);
    EXPECT_EQ(HotkeyText(keys).Modifiers().win, c.win) << testing::PrintToString(std::wstring(c.alt));
  }
}

TEST(HotkeyTextOnCapitalsLayout, WritesItsOwnNamesAndReadsThemAndTheEnglishOnes) {
  auto keys = StandInKeyNames::UsEnglish();
  // Ctrl, Shift, Alt and key 46 get capital names. The layout's names in either case and the
  // English modifier words all parse, but a lone modifier in the layout's own spelling is 0, while
  // another case of it reads as the key.
  keys.Rename(16, L"UMSCHALT").Rename(17, L"STRG").Rename(18, L"ALT").Rename(46, L"ENTF");
  const HotkeyText text(keys);
  constexpr HotkeyValue kAll = kCtrlBit | kShiftBit | kAltBit | kWinBit;
  EXPECT_EQ(text.FormatHotkey(kAll | 46), L"STRG+UMSCHALT+ALT+WIN+ENTF");
  EXPECT_EQ(text.ParseHotkey(L"STRG+UMSCHALT+ALT+WIN+ENTF"), kAll | 46);
  EXPECT_EQ(text.ParseHotkey(L"strg+umschalt+alt+win+entf"), kAll | 46);
  EXPECT_EQ(text.ParseHotkey(L"Ctrl+Shift+Alt+Win+Entf"), kAll | 46);
  EXPECT_EQ(text.ParseHotkey(L"STRG"), 0u);
  EXPECT_EQ(text.ParseHotkey(L"WIN"), 0u);
  EXPECT_EQ(text.ParseHotkey(L"Strg"), 17u);
}

// Wine names Ctrl "Control", and a hotkey file written under Wine goes to Windows users.
TEST(HotkeyTextOnAnyLayout, ReadsWinesNameOfCtrl) {
  struct Layout {
    const char* name;
    StandInKeyNames keys;
  };
  // The Ctrl key has a different name in each of the three layouts, and all must read the word
  // "Control".
  const Layout layouts[] = {
      {"US English", StandInKeyNames::UsEnglish()},
      {"German", StandInKeyNames::UsEnglish().Rename(17, L"Strg").Rename(16, L"Umschalt")},
      {"capitals", StandInKeyNames::UsEnglish().Rename(17, L"STRG").Rename(18, L"ALT")},
  };
  for (const Layout& layout : layouts) {
    const HotkeyText text(layout.keys);
    EXPECT_EQ(text.ParseHotkey(L"Control+F10"), 16505u) << layout.name;
    EXPECT_EQ(text.ParseHotkey(L"control+Alt+S"), kCtrlBit | 32851) << layout.name;
    EXPECT_EQ(text.ParseHotkey(L"Control"), 0u) << layout.name;  // no key is called that
  }
}

}  // namespace
}  // namespace zelvar
