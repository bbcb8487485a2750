/*
 * Checks the rules applied to a layout's key names: which virtual keys are asked for with the
 * extended flag, how the scan code and that flag are packed into the name request, and when a
 * fixed name replaces a media key's missing or one-letter name.
 */
#include "hotkeys/key_name_rule.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(KeyNameRule, OnlyTheDedicatedNavigationKeysAreAskedForAsExtended) {
  for (int key = 0; key <= 255; ++key) {
    // Only 33 to 40, 45 and 46 are extended; every other code up to 255 is not.
    const bool extended = (key >= 33 && key <= 40) || key == 45 || key == 46;
    EXPECT_EQ(IsExtendedKey(static_cast<std::uint8_t>(key)), extended) << key;
  }
}

TEST(KeyNameRule, PutsTheScanCodeAndTheExtendedFlagIntoTheParameter) {
  // The scan code goes in bits 16 to 23 and the extended flag in bit 24. Home and keypad 7 share
  // scan code 0x47 and differ only in that flag.
  EXPECT_EQ(KeyNameParameter(0x47, 36), 0x01470000);  // Home
  EXPECT_EQ(KeyNameParameter(0x47, 103), 0x00470000);  // keypad 7
  EXPECT_EQ(KeyNameParameter(0x1E, 65), 0x001E0000);
  EXPECT_EQ(KeyNameParameter(0, 7), 0);
}

TEST(KeyNameRule, ReplacesMissingAndOneLetterMediaKeyNames) {
  struct Case {
    std::uint8_t key;
    const wchar_t* layoutName;
    const wchar_t* name;
  };
  // Only codes 166 to 183 get a fixed name, and only when the layout's name is empty or one letter
  // long.
  const Case cases[] = {
      {166, L"", L"Browser Back"},
      {172, L"", L"Browser Start/Home"},
      {173, L"D", L"Volume Mute"},
      {179, L"G", L"Play/Pause Media"},
      {183, L"", L"Start Application 2"},
      {176, L"Next", L"Next"},  // a name of the layout's own stays
      {165, L"", L""},          // just outside the media keys
      {184, L"", L""},
      {65, L"A", L"A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithMediaKeyFallback(c.key, c.layoutName), c.name) << int{c.key};
  }
}

}  // namespace
}  // namespace zelvar
