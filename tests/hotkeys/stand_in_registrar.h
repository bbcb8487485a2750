#pragma once
// The system's hotkeys as the bindings see them: a combination is refused when another
// program holds it or when it is registered here already. Every call is logged.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hotkeys/hotkey_registrar.h"

namespace zelvar {

class StandInRegistrar final : public HotkeyRegistrar {
 public:
  std::set<HotkeyValue> heldElsewhere;
  std::map<std::uint16_t, HotkeyValue> registered;  // by id
  std::vector<std::string> calls;                   // "register 121", "drop 121"

  std::uint16_t RegisterCombination(HotkeyValue value) override;
  bool DropCombination(std::uint16_t id) override;

 private:
  std::uint16_t lastId_ = 100;
};

}  // namespace zelvar
