#include "hotkeys/hotkey_bindings.h"

namespace zelvar {

// Every registration that goes is dropped before any new one is made: when two slots
// swap their combinations (a loaded file does that), neither finds the other's still
// registered. A registration whose slot still asks for it stays as it is, so it never
// lapses, not even for a moment in which another program could take it.
const SlotBindings& HotkeyBindings::Renew(const HotkeySlots& wanted) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    SlotBinding& slot = slots_[i];
    if (slot.id != 0 && slot.value != wanted[i]) {
      registrar_.DropCombination(slot.id);
      slot.id = 0;
    }
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    SlotBinding& slot = slots_[i];
    if (slot.id != 0) continue;  // kept: it asks for what it has
    slot = {wanted[i], BindingState::kNoCombination, 0, 0};
    // A modifier typed before its key is no combination yet.
    if (VirtualKeyOf(slot.value) == 0) continue;
    if (const std::size_t holder = HolderOf(slot.value)) {
      slot.state = BindingState::kHeldBySlot;
      slot.holder = holder;
      continue;
    }
    slot.id = registrar_.RegisterCombination(slot.value);
    slot.state = slot.id != 0 ? BindingState::kRegistered : BindingState::kTaken;
  }
  return slots_;
}

std::size_t HotkeyBindings::SlotOfId(std::uint16_t id) const {
  if (id == 0) return 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].id == id) return i + 1;
  }
  return 0;
}

std::vector<std::size_t> HotkeyBindings::TakenSlots() const {
  std::vector<std::size_t> taken;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].state == BindingState::kTaken) taken.push_back(i + 1);
  }
  return taken;
}

std::size_t HotkeyBindings::HolderOf(HotkeyValue value) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].id != 0 && slots_[i].value == value) return i + 1;
  }
  return 0;
}

}  // namespace zelvar
