/*
 * Tests that a hotkey registration object owns a system-wide key combination: the combination
 * stays taken while any owner holds it, moves along with ownership, is refused to a second
 * registrant, and comes back free after Release or destruction. Free checks this from outside by
 * trying to take the combination itself.
 */
#include "platform/unique_hotkey_registration.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/unique_handle.h"

namespace zelvar {
namespace {

// F13 with all four modifiers: nothing else on a test desktop holds it.
constexpr UINT kModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;
constexpr UINT kKey = VK_F13;

// The window has parent HWND_MESSAGE and the built-in STATIC class, so it needs no class
// registration and is never shown, yet it can own hotkeys.
UniqueWindow MessageWindow() {
  return UniqueWindow(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
}

// Members are destroyed in reverse order, so the registration is dropped before its window. The
// probe therefore leaves the combination as it found it.
bool Free() {
  const UniqueWindow probe = MessageWindow();
  const UniqueHotkeyRegistration taken(probe.get(), 1, kModifiers, kKey);
  return static_cast<bool>(taken);
}

TEST(UniqueHotkeyRegistration, HoldsTheCombinationUntilItsLastOwnerGoes) {
  const UniqueWindow window = MessageWindow();
  ASSERT_TRUE(window);
  {
    UniqueHotkeyRegistration first(window.get(), 7, kModifiers, kKey);
    ASSERT_TRUE(first);
    // The combination is system-wide, so holding it under id 7 on one window makes the probe's id
    // 1 on another window fail.
    EXPECT_FALSE(Free());
    UniqueHotkeyRegistration moved(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(Free()) << "the moved-from owner gave nothing back";
  }
  EXPECT_TRUE(Free());
}

TEST(UniqueHotkeyRegistration, IsEmptyWhenTheSystemRefusesAndReleasesOnce) {
  const UniqueWindow window = MessageWindow();
  UniqueHotkeyRegistration held(window.get(), 7, kModifiers, kKey);
  ASSERT_TRUE(held);
  // This uses the same window and the same combination under a different id, and the system
  // refuses it.
  const UniqueHotkeyRegistration refused(window.get(), 8, kModifiers, kKey);
  EXPECT_FALSE(refused);
  EXPECT_TRUE(held.Release());
  // The first Release emptied the object, so the second has nothing to unregister and answers
  // false.
  EXPECT_FALSE(held.Release());
  EXPECT_TRUE(Free());
}

}  // namespace
}  // namespace zelvar
