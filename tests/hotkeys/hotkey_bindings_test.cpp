/*
 * Drives HotkeyBindings through a registrar that records what it is asked to do. Each case edits a
 * copy of the thirteen default slots and calls Renew once per edit list, then compares every
 * slot's value, state, holder and id with the expected table and with the map of ids and
 * combinations the registrar holds. The registrar's heldElsewhere set makes chosen combinations
 * fail as if another program held them, and its calls log shows which registrations a renewal
 * drops or makes. The tables and SlotOfId number slots from 1, while Slots() and HotkeySlots index
 * from 0.
 */
#include "hotkeys/hotkey_bindings.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stand_in_registrar.h"

namespace zelvar {
namespace {

constexpr HotkeyValue kF8 = 119;
constexpr HotkeyValue kF9 = 120;
constexpr HotkeyValue kF10 = 121;
constexpr HotkeyValue kCtrlF10 = kCtrlBit | 121;
constexpr HotkeyValue kAltQ = kAltBit | 'Q';
constexpr HotkeyValue kAltZ = kAltBit | 'Z';

// The cases below refer to slots by position: slot 1 is kF10, slot 3 kF9, slot 5 kAltQ and slot 7
// kCtrlF10.
HotkeySlots Defaults() {
  return {kF10, kF8, kF9, 122, kAltQ, kAltBit | 'A', kCtrlF10, kCtrlBit | 122,
          kAltBit | 'W', kAltBit | 'S', kAltBit | 'E', kAltBit | 'D', kAltBit | 'F'};
}

struct Edit {
  std::size_t slot;  // 1 to 13
  HotkeyValue value;
};

// holder is the 1-based slot that keeps a shared combination; it stays at its default 0 for every
// state but kHeldBySlot.
struct Expected {
  std::size_t slot;
  BindingState state;
  std::size_t holder = 0;
};

TEST(HotkeyBindings, RenewalsFollowTheSlotsAndTellWhyAHotkeyDoesNotWork) {
  using enum BindingState;
  // The leading empty renewal in most cases is a first Renew of the untouched defaults, so the
  // later lists test a change made against registrations that already exist.
  const struct {
    const char* name;
    std::set<HotkeyValue> heldElsewhere;
    std::vector<std::vector<Edit>> renewals;  // edits to the defaults, one list per renewal
    std::vector<Expected> after;              // slots not named are registered
  } cases[] = {
      {"start: every default registered", {}, {{}}, {}},
      {"start: a combination in two slots goes to the lower", {}, {{{4, kF10}}}, {{4, kHeldBySlot, 1}}},
      {"start: another program's combination", {kF9}, {{}}, {{3, kTaken}}},
      {"slot 2 bound to slot 7's combination: slot 7 keeps it",
       {}, {{}, {{2, kCtrlF10}}}, {{2, kHeldBySlot, 7}}},
      {"slot 2 edited again after that works at once",
       {}, {{}, {{2, kCtrlF10}}, {{2, kAltZ}}}, {}},
      {"the holder lets go: the waiting slot gets it",
       {}, {{}, {{2, kCtrlF10}}, {{2, kCtrlF10}, {7, kAltZ}}}, {}},
      {"Clear HotKeys drops every registration",
       {}, {{}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}}},
       {{1, kNoCombination}, {2, kNoCombination}, {3, kNoCombination}, {4, kNoCombination}, {5, kNoCombination},
        {6, kNoCombination}, {7, kNoCombination}, {8, kNoCombination}, {9, kNoCombination}, {10, kNoCombination},
        {11, kNoCombination}, {12, kNoCombination}, {13, kNoCombination}}},
      {"after Clear HotKeys an edit registers again",
       {}, {{}, {{1, 0}, {2, 0}, {3, 0}}, {{2, kAltZ}}}, {{1, kNoCombination}, {3, kNoCombination}}},
      {"typing passes through no key and back", {}, {{}, {{5, 0}}, {{5, kAltBit | 'R'}}}, {}},
      {"a modifier typed before its key is no combination", {}, {{}, {{5, kAltBit | kCtrlBit}}}, {{5, kNoCombination}}},
      {"two slots swap their combinations", {}, {{}, {{1, kF8}, {2, kF10}}}, {}},
      {"an edit of a taken slot tries again", {kF9}, {{}, {{3, kAltZ}}}, {}},
  };
  for (const auto& c : cases) {
    StandInRegistrar registrar;
    registrar.heldElsewhere = c.heldElsewhere;
    HotkeyBindings bindings(registrar);
    HotkeySlots wanted = Defaults();
    for (const auto& edits : c.renewals) {
      // wanted is not reset between renewals, so edits pile up. In "the holder lets go", slot 2
      // still wants kCtrlF10 when slot 7 moves to kAltZ, and that third Renew must hand kCtrlF10
      // to slot 2.
      for (const Edit& e : edits) wanted[e.slot - 1] = e.value;
      bindings.Renew(wanted);
    }
    std::map<std::uint16_t, HotkeyValue> registeredBySlots;
    for (std::size_t slot = 1; slot <= kHotkeySlotCount; ++slot) {
      const SlotBinding& binding = bindings.Slots()[slot - 1];
      Expected expected{slot, kRegistered};
      for (const Expected& e : c.after) {
        if (e.slot == slot) expected = e;
      }
      EXPECT_EQ(binding.value, wanted[slot - 1]) << c.name << ", slot " << slot;
      EXPECT_EQ(binding.state, expected.state) << c.name << ", slot " << slot;
      EXPECT_EQ(binding.holder, expected.holder) << c.name << ", slot " << slot;
      // An id is nonzero exactly when the slot is registered; taken, held-by-slot and empty slots
      // must all carry id 0.
      EXPECT_EQ(binding.id != 0, expected.state == kRegistered) << c.name << ", slot " << slot;
      if (binding.id != 0) registeredBySlots[binding.id] = binding.value;
    }
    // What the slots say they hold is exactly what the system holds for the program.
    EXPECT_EQ(registeredBySlots, registrar.registered) << c.name;
  }
}

// After a full first renewal only slot 5 changes. The registrar must then see one drop of kAltQ
// followed by one register of kAltZ, and slot 3 must keep its id.
TEST(HotkeyBindings, LeavesAKeptRegistrationAloneAndReplacesOnlyTheEditedOne) {
  StandInRegistrar registrar;
  HotkeyBindings bindings(registrar);
  HotkeySlots wanted = Defaults();
  bindings.Renew(wanted);
  const std::uint16_t stopId = bindings.Slots()[2].id;
  // Clearing the log leaves only the calls the second Renew makes.
  registrar.calls.clear();
  wanted[4] = kAltZ;
  bindings.Renew(wanted);
  EXPECT_EQ(registrar.calls, (std::vector<std::string>{"drop " + std::to_string(kAltQ), "register " + std::to_string(kAltZ)}));
  EXPECT_EQ(bindings.Slots()[2].id, stopId);
}

// kF9 and kAltQ are the defaults of slots 3 and 5, so TakenSlots lists those two, 1-based and in
// ascending order.
TEST(HotkeyBindings, FindsTheSlotOfAnIdAndListsTheTakenSlots) {
  StandInRegistrar registrar;
  registrar.heldElsewhere = {kF9, kAltQ};
  HotkeyBindings bindings(registrar);
  bindings.Renew(Defaults());
  EXPECT_EQ(bindings.TakenSlots(), (std::vector<std::size_t>{3, 5}));
  EXPECT_EQ(bindings.SlotOfId(bindings.Slots()[6].id), 7u);
  // SlotOfId gives 0 for any id no slot holds, including 0 itself.
  EXPECT_EQ(bindings.SlotOfId(0), 0u);
  EXPECT_EQ(bindings.SlotOfId(9999), 0u);
}

}  // namespace
}  // namespace zelvar
