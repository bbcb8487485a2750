/*
 * Keeps the MiniMode options' two action lists in step. The constructor puts the given actions in
 * "Used" in the order given and the rest in "Not used" in case-blind name order. Every button then
 * moves an action across the lists or within "Used", and SortIn keeps "Not used" sorted. The free
 * functions convert between an action and the ASCII list name the settings file stores.
 */
#include "app/action_lists.h"

#include <algorithm>

namespace zelvar {
namespace {

// The list names are ASCII.
char Lower(wchar_t c) { return static_cast<char>(c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c); }

bool SortsBefore(Action a, Action b) {
  // Compares names letter by letter after folding A to Z, so "Next" sorts before "previous", and
  // "<< Skip 5 sec" sorts before both.
  return std::ranges::lexicographical_compare(RowOf(a).usedListName, RowOf(b).usedListName, {}, Lower, Lower);
}

}  // namespace

std::string UsedListName(Action action) {
  const std::wstring_view name = RowOf(action).usedListName;
  return std::string(name.begin(), name.end());
}

std::optional<Action> ActionOfUsedListName(std::string_view text) {
  for (const ActionRow& row : ActionTable()) {
    // Each byte is widened as unsigned before it is compared with the wide name, and letter case
    // must match.
    if (std::ranges::equal(text, row.usedListName, [](char c, wchar_t w) {
          return static_cast<unsigned char>(c) == w;
        })) {
      return row.action;
    }
  }
  return std::nullopt;
}

ActionLists::ActionLists() : ActionLists(std::vector<Action>{}) {}

ActionLists::ActionLists(const std::vector<Action>& used) {
  for (Action action : used) {
    if (std::ranges::find(used_, action) == used_.end()) used_.push_back(action);
  }
  for (const ActionRow& row : ActionTable()) {
    // Duplicates in `used` were dropped above, so walking the table sorts each remaining action in
    // once and no action lands in both lists.
    if (std::ranges::find(used_, row.action) == used_.end()) SortIn(row.action);
  }
}

void ActionLists::SortIn(Action action) {
  // upper_bound places the action after any entry whose folded name is equal.
  notUsed_.insert(std::ranges::upper_bound(notUsed_, action, SortsBefore), action);
}

void ActionLists::Add(Action action) {
  const auto found = std::ranges::find(notUsed_, action);
  if (found == notUsed_.end()) return;
  notUsed_.erase(found);
  used_.push_back(action);
}

void ActionLists::Delete(Action action) {
  const auto found = std::ranges::find(used_, action);
  if (found == used_.end()) return;
  used_.erase(found);
  SortIn(action);
}

void ActionLists::AddAll() {
  used_.insert(used_.end(), notUsed_.begin(), notUsed_.end());
  notUsed_.clear();
}

void ActionLists::DeleteAll() {
  for (Action action : used_) SortIn(action);
  used_.clear();
}

void ActionLists::MoveUp(Action action) { Swap(action, -1); }

void ActionLists::MoveDown(Action action) { Swap(action, 1); }

void ActionLists::Swap(Action action, int step) {
  const auto found = std::ranges::find(used_, action);
  if (found == used_.end()) return;
  const std::ptrdiff_t at = found - used_.begin();
  const std::ptrdiff_t other = at + step;
  // MoveUp on the first entry, or MoveDown on the last, would step outside the list, so it does
  // nothing.
  if (other < 0 || other >= std::ssize(used_)) return;
  std::swap(used_[at], used_[other]);
}

}  // namespace zelvar
