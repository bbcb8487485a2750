/*
 * Logs every call and hands out ids from 101 upward, refusing a value that is already registered
 * here or held elsewhere.
 */
#include "stand_in_registrar.h"

#include <algorithm>

namespace zelvar {

std::uint16_t StandInRegistrar::RegisterCombination(HotkeyValue value) {
  calls.push_back("register " + std::to_string(value));
  const bool here = std::ranges::any_of(registered, [value](const auto& entry) { return entry.second == value; });
  // A refusal returns 0, after the attempt has already been logged.
  if (here || heldElsewhere.contains(value)) return 0;
  registered[++lastId_] = value;
  return lastId_;
}

bool StandInRegistrar::DropCombination(std::uint16_t id) {
  const auto entry = registered.find(id);
  // An unknown id is neither dropped nor logged.
  if (entry == registered.end()) return false;
  calls.push_back("drop " + std::to_string(entry->second));
  registered.erase(entry);
  return true;
}

}  // namespace zelvar
