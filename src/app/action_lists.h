#pragma once
// The MiniMode options' "Used" and "Not used" lists. "Used" holds the actions the
// MiniMode panel shows, in the panel's order; "Not used" holds the others, sorted by
// name without regard to letter case. Every action stands in exactly one of the two.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/action_table.h"

namespace zelvar {

// The action's list name as the settings file holds it.
std::string UsedListName(Action action);
// The action whose list name the text is exactly, letter case included.
std::optional<Action> ActionOfUsedListName(std::string_view text);

class ActionLists {
 public:
  // Nothing used.
  ActionLists();
  // These used in this order, the rest not used; an action given twice counts once.
  explicit ActionLists(const std::vector<Action>& used);

  const std::vector<Action>& Used() const noexcept { return used_; }
  const std::vector<Action>& NotUsed() const noexcept { return notUsed_; }

  // The buttons of the options panel. Each acts on the entry given, and does nothing
  // when that entry is not in the list the button takes it from.
  void Add(Action action);     // from "Not used" to the end of "Used"
  void Delete(Action action);  // from "Used" to its sorted place in "Not used"
  void AddAll();               // "Not used" in its order to the end of "Used"
  void DeleteAll();
  void MoveUp(Action action);  // swaps it with the entry above it in "Used"
  void MoveDown(Action action);

  bool operator==(const ActionLists&) const = default;

 private:
  void SortIn(Action action);
  void Swap(Action action, int step);

  std::vector<Action> used_;
  std::vector<Action> notUsed_;
};

}  // namespace zelvar
