// The hotkey manager against Wine's real RegisterHotKey, global atoms and key presses.
#include "hotkeys/hotkey_bindings.h"
#include "hotkeys/hotkey_manager_win.h"
#include "platform/unique_handle.h"
#include "support/message_pump_win.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

using test_support::PumpFor;
using test_support::PumpUntil;

// The atom names in the tests end in these values in decimal: kAltS is 32851, and kCtrlF9 is
// 0x4000 plus VK_F9 (120), which is 16504.
constexpr HotkeyValue kAltS = 0x8000 | 'S';   // 32851
constexpr HotkeyValue kCtrlF9 = 0x4000 | VK_F9;
constexpr HotkeyValue kShiftF10 = 0x2000 | VK_F10;

// A window of another owner, to see which combinations are free.
UniqueWindow OtherWindow() {
  // A message-only STATIC window owned by the test rather than the manager, so RegisterHotKey on
  // it fails while the manager or any other window holds the combination.
  return UniqueWindow(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
}

struct Press {
  HotkeyValue hotKey;
  std::uint16_t index;
};

class HotkeyManagerTest : public ::testing::Test {
 protected:
  HotkeyManagerTest() {
    // Every press the manager reports is recorded with its value and id for the tests to inspect.
    manager.OnHotkeyPressed = [this](HotkeyValue hotKey, std::uint16_t index) {
      presses.push_back({hotKey, index});
    };
  }

  // Sends key-down events for the modifiers and then the key from the low byte, followed by
  // key-ups in reverse order, so the system sees the whole combination held at once.
  static void Type(HotkeyValue value) {
    std::vector<WORD> keys;
    if (value & kCtrlBit) keys.push_back(VK_CONTROL);
    if (value & kShiftBit) keys.push_back(VK_SHIFT);
    if (value & kAltBit) keys.push_back(VK_MENU);
    keys.push_back(static_cast<WORD>(value & 0xFF));
    std::vector<INPUT> inputs;
    for (WORD key : keys) inputs.push_back(KeyInput(key, 0));
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) inputs.push_back(KeyInput(*key, KEYEVENTF_KEYUP));
    ASSERT_EQ(::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)), inputs.size());
  }

  std::optional<Press> PressAndWait(HotkeyValue value) {
    presses.clear();
    Type(value);
    // Waits for the first press, then pumps a little longer so that a second report of the same
    // press would arrive and fail the size check.
    PumpUntil([this] { return !presses.empty(); });
    PumpFor(50);  // anything that would arrive twice
    if (presses.empty()) return std::nullopt;
    EXPECT_EQ(presses.size(), 1u);
    return presses.front();
  }

  bool PressRaisesNothing(HotkeyValue value) {
    presses.clear();
    Type(value);
    // With no press expected, the only check is to pump for a fixed time and find the list still
    // empty.
    PumpFor(400);
    return presses.empty();
  }

  static HWND ManagerWindow() {
    // The manager's window is message-only, so the search has to start under HWND_MESSAGE.
    return ::FindWindowExW(HWND_MESSAGE, nullptr, L"ZelvarHotKeyManager", nullptr);
  }

  // Whether some other window could take the combination now.
  static bool FreeForOthers(HotkeyValue value) {
    // Tries to take the combination on a fresh window and gives it back at once; success means
    // neither the manager nor any other window holds it.
    const HotkeyRegistration r = ToRegistration(value);
    const UniqueWindow other = OtherWindow();
    const bool free = ::RegisterHotKey(other.get(), 1, r.modifiers, r.virtualKey);
    if (free) ::UnregisterHotKey(other.get(), 1);
    return free;
  }

  static INPUT KeyInput(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    return input;
  }

  HotkeyManager manager{nullptr, "hotkeys_"};
  std::vector<Press> presses;
};

TEST_F(HotkeyManagerTest, PressingARegisteredCombinationRaisesItsValueAndId) {
  const std::uint16_t id = manager.RegisterCombination(kAltS);
  ASSERT_NE(id, 0);
  // Registering adds a global atom named after the value in decimal, and that atom is the id the
  // press reports.
  EXPECT_EQ(::GlobalFindAtomW(L"HotKeyManagerHotKey32851"), id);
  const auto press = PressAndWait(kAltS);
  ASSERT_TRUE(press.has_value());
  EXPECT_EQ(press->hotKey, 32851u);
  EXPECT_EQ(press->index, id);
}

TEST_F(HotkeyManagerTest, RegisteringAValueTwiceFailsAndKeepsTheFirst) {
  const std::uint16_t id = manager.RegisterCombination(kCtrlF9);
  ASSERT_NE(id, 0);
  // The second attempt returns 0 and leaves the first id in place, as the press below confirms.
  EXPECT_EQ(manager.RegisterCombination(kCtrlF9), 0);
  const auto press = PressAndWait(kCtrlF9);
  ASSERT_TRUE(press.has_value());
  EXPECT_EQ(press->index, id);
  // One entry: one drop empties it, and the atom's only reference goes with it.
  EXPECT_TRUE(manager.DropCombination(id));
  EXPECT_FALSE(manager.IsRegisteredCombination(kCtrlF9));
  EXPECT_EQ(::GlobalFindAtomW(L"HotKeyManagerHotKey16504"), 0);
}

TEST_F(HotkeyManagerTest, ReplacingAnUnknownIdRegistersNothing) {
  ASSERT_NE(manager.RegisterCombination(kAltS), 0);
  // Both 0 and an id that was never handed out must register nothing and leave Shift+F10 free,
  // while Alt+S stays registered.
  for (std::uint16_t unknown : {std::uint16_t{0}, std::uint16_t{0xBEEF}}) {
    EXPECT_EQ(manager.ReplaceCombination(unknown, kShiftF10), 0) << unknown;
    EXPECT_FALSE(manager.IsRegisteredCombination(kShiftF10));
    EXPECT_TRUE(FreeForOthers(kShiftF10));
  }
  EXPECT_TRUE(manager.IsRegisteredCombination(kAltS));
}

TEST_F(HotkeyManagerTest, AfterAReplaceOnlyTheNewCombinationIsHeard) {
  const std::uint16_t oldId = manager.RegisterCombination(kAltS);
  ASSERT_NE(oldId, 0);
  const std::uint16_t newId = manager.ReplaceCombination(oldId, kShiftF10);
  ASSERT_NE(newId, 0);
  // The old atom is gone, so the system may hand its number out again: the new id can
  // equal the old one. What must not survive is the old combination.
  EXPECT_FALSE(manager.IsRegisteredCombination(kAltS));
  EXPECT_TRUE(FreeForOthers(kAltS));
  EXPECT_TRUE(PressRaisesNothing(kAltS));
  const auto press = PressAndWait(kShiftF10);
  ASSERT_TRUE(press.has_value());
  EXPECT_EQ(press->hotKey, kShiftF10);
  EXPECT_EQ(press->index, newId);
}

TEST_F(HotkeyManagerTest, ACombinationTakenElsewhereIsRefusedWithoutALeftoverAtom) {
  const UniqueWindow other = OtherWindow();
  // Another window takes Ctrl+F9 first, so the manager's RegisterHotKey fails, and the manager
  // must then delete the atom it added for this value.
  ASSERT_TRUE(::RegisterHotKey(other.get(), 7, MOD_CONTROL, VK_F9));
  EXPECT_EQ(manager.RegisterCombination(kCtrlF9), 0);
  EXPECT_EQ(::GlobalFindAtomW(L"HotKeyManagerHotKey16504"), 0);
}

TEST_F(HotkeyManagerTest, DropReportsWhetherTheIdWasRegistered) {
  const std::uint16_t id = manager.RegisterCombination(kAltS);
  ASSERT_NE(id, 0);
  // 0 is never an id, and a second drop of the same id finds nothing, so both calls return false.
  EXPECT_FALSE(manager.DropCombination(0));
  EXPECT_TRUE(manager.DropCombination(id));
  EXPECT_FALSE(manager.DropCombination(id));
  EXPECT_TRUE(FreeForOthers(kAltS));
}

TEST_F(HotkeyManagerTest, AHotkeyMessageForAnUnlistedCombinationRaisesNothing) {
  ASSERT_NE(manager.RegisterCombination(kAltS), 0);
  HWND window = ManagerWindow();
  ASSERT_NE(window, nullptr);
  ::PostMessageW(window, WM_HOTKEY, 0x1234, MAKELPARAM(MOD_CONTROL, VK_F9));
  PumpFor(200);
  EXPECT_TRUE(presses.empty());
  ::PostMessageW(window, WM_HOTKEY, 0x1234, MAKELPARAM(MOD_ALT, 'S'));
  EXPECT_TRUE(PumpUntil([this] { return !presses.empty(); }));
  EXPECT_EQ(presses.size(), 1u);
}

TEST_F(HotkeyManagerTest, BindingsMarkATakenCombinationAndTakeItOnceItIsFree) {
  HotkeyBindings bindings(manager);
  // Only slots 1 and 3 get combinations; the braces leave every other slot at 0.
  HotkeySlots wanted{kAltS, 0, kCtrlF9};
  {
    const UniqueWindow other = OtherWindow();
    ASSERT_TRUE(::RegisterHotKey(other.get(), 7, MOD_CONTROL, VK_F9));
    bindings.Renew(wanted);
    EXPECT_EQ(bindings.Slots()[2].state, BindingState::kTaken);
    EXPECT_EQ(bindings.Slots()[0].state, BindingState::kRegistered);
  }
  // The other window ended with the block above, so Ctrl+F9 is free when this renewal tries slot 3
  // again.
  wanted[1] = kShiftF10;  // any later edit tries the taken slot again
  bindings.Renew(wanted);
  ASSERT_EQ(bindings.Slots()[2].state, BindingState::kRegistered);
  const auto press = PressAndWait(kCtrlF9);
  ASSERT_TRUE(press.has_value());
  // The press's id maps back to slot 3, the 1-based position of kCtrlF9 in wanted.
  EXPECT_EQ(bindings.SlotOfId(press->index), 3u);
}

// Destroying the manager must unregister both combinations and delete both atoms, so other windows
// can register them afterwards.
TEST(HotkeyManagerLifetime, DestructionReleasesEveryRegistrationAndAtom) {
  {
    HotkeyManager manager(nullptr, "hotkeys_");
    ASSERT_NE(manager.RegisterCombination(kAltS), 0);
    ASSERT_NE(manager.RegisterCombination(kCtrlF9), 0);
    ASSERT_NE(::GlobalFindAtomW(L"HotKeyManagerHotKey32851"), 0);
  }
  EXPECT_EQ(::GlobalFindAtomW(L"HotKeyManagerHotKey32851"), 0);
  EXPECT_EQ(::GlobalFindAtomW(L"HotKeyManagerHotKey16504"), 0);
  const UniqueWindow other = OtherWindow();
  EXPECT_TRUE(::RegisterHotKey(other.get(), 1, MOD_ALT, 'S'));
  EXPECT_TRUE(::RegisterHotKey(other.get(), 2, MOD_CONTROL, VK_F9));
}

}  // namespace
}  // namespace zelvar
