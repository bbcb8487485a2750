// Key names from Wine's real keyboard layout, whatever names it gives.
#include "hotkeys/key_name_source_win.h"

#include <gtest/gtest.h>

#include "hotkeys/hotkey_text.h"
#include "layout_properties.h"

namespace zelvar {
namespace {

TEST(LayoutKeyNameSource, EveryEntryValueWithANameOfItsOwnReadsBack) {
  // Each entry key is tried with eight modifier sets, so more than 400 means over 50 keys had a
  // name of their own.
  EXPECT_GT(ExpectEntryValuesReadBack(LayoutKeyNameSource()), 8 * 50);
}

TEST(LayoutKeyNameSource, ANameKeysShareReadsAsTheLowestOfThem) {
  // At least one shared name must turn up, or the check would pass without testing anything.
  EXPECT_GT(ExpectSharedNamesReadAsTheLowestKey(LayoutKeyNameSource()), 0);
}

TEST(LayoutKeyNameSource, NamesEveryDedicatedNavigationKeyReadably) {
  const LayoutKeyNameSource keys;
  const HotkeyText text(keys);
  for (std::uint8_t key : {33, 34, 35, 36, 37, 38, 39, 40, 45, 46}) {
    const std::wstring name = keys.KeyName(key);
    EXPECT_FALSE(name.empty()) << int{key};
    // With no modifier, the parsed value is the key code itself.
    EXPECT_EQ(text.ParseHotkey(name), key) << testing::PrintToString(name);
  }
}

TEST(LayoutKeyNameSource, GivesEveryMediaKeyAName) {
  const LayoutKeyNameSource keys;
  for (int key = 166; key <= 183; ++key) {
    // Longer than one character means the layout's empty or one-letter name must have been
    // replaced.
    EXPECT_GT(keys.KeyName(static_cast<std::uint8_t>(key)).size(), 1u) << key;
  }
}

}  // namespace
}  // namespace zelvar
