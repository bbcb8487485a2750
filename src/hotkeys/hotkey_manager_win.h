#pragma once
// System-wide hotkeys: registers key combinations for a hidden window of its own and
// reports their presses. Each registration is identified by a global atom named after
// the combination, which doubles as the id RegisterHotKey and WM_HOTKEY carry.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "hotkeys/hotkey_registrar.h"
#include "hotkeys/hotkey_value.h"
#include "platform/component.h"
#include "platform/unique_hotkey_registration.h"
#include "platform/unique_handle.h"
#include "platform/window.h"

namespace zelvar {

using HotkeyPressedEvent = std::function<void(HotkeyValue Hotkey, std::uint16_t Index)>;

class HotkeyManager final : public Component, public HotkeyRegistrar, private Window {
 public:
  HotkeyManager(Component* owner, std::string name);
  ~HotkeyManager() override;

  // The id of the new registration, or 0 when the combination cannot be had (taken by
  // another program, or already registered here).
  std::uint16_t RegisterCombination(HotkeyValue value) override;
  // Drops the registration `oldId` and registers `value`; 0 (and nothing changed) when
  // `oldId` is not registered here. The old combination is gone even if the new fails.
  std::uint16_t ReplaceCombination(std::uint16_t oldId, HotkeyValue value);
  // Whether the system accepted the unregistration; the entry goes in any case.
  bool DropCombination(std::uint16_t id) override;
  void DropAllCombinations();
  bool IsRegisteredCombination(HotkeyValue value) const;

  HotkeyPressedEvent OnHotkeyPressed;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The registration goes before its atom: members are destroyed in reverse order.
  struct Entry {
    HotkeyValue value;
    UniqueAtom atom;
    UniqueHotkeyRegistration registration;

    std::uint16_t Id() const noexcept { return atom.get(); }
  };

  std::vector<Entry> entries_;
};

}  // namespace zelvar
