#pragma once
// Keeps the registrations of the thirteen binding slots in line with the combinations
// the slots ask for, and tells per slot whether its hotkey works and, if not, why.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_registrar.h"

namespace zelvar {

enum class BindingState : std::uint8_t {
  kNoCombination,  // the slot asks for none, or for modifiers without a key
  kRegistered,     // its hotkey works
  kTaken,          // the system refused it: another program holds the combination
  kHeldBySlot,     // another slot of this program has the same combination
};

struct SlotBinding {
  HotkeyValue value = 0;  // the combination the slot asks for
  BindingState state = BindingState::kNoCombination;
  std::uint16_t id = 0;     // the registration id while registered, else 0
  std::size_t holder = 0;   // while held by a slot: that slot's number (1 to 13)

  friend bool operator==(const SlotBinding&, const SlotBinding&) = default;
};

using SlotBindings = std::array<SlotBinding, kHotkeySlotCount>;

class HotkeyBindings {
 public:
  // registrar must outlive this.
  explicit HotkeyBindings(HotkeyRegistrar& registrar) : registrar_(registrar) {}

  // A slot asking for no combination loses its registration; one whose combination
  // changed gives up the old one; then, in slot order, every slot without a
  // registration that asks for a combination gets it, unless another slot holds it
  // already (at the first renewal the lower slot). Every slot is tried again at every
  // renewal, so a combination another program has let go of, or a slot edited after a
  // failure, works from the next renewal on.
  const SlotBindings& Renew(const HotkeySlots& wanted);

  const SlotBindings& Slots() const { return slots_; }
  // The number (1 to 13) of the slot registered under `id`; 0 when none is.
  std::size_t SlotOfId(std::uint16_t id) const;
  // The numbers of the slots whose combination another program holds, in slot order.
  std::vector<std::size_t> TakenSlots() const;

 private:
  std::size_t HolderOf(HotkeyValue value) const;

  HotkeyRegistrar& registrar_;
  SlotBindings slots_{};
};

}  // namespace zelvar
