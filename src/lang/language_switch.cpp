/*
 * Tracks the language in use against the last confirmed one. Choose changes current_, Confirm
 * copies it into confirmed_, and Cancel copies confirmed_ back. Each call that changes current_
 * returns true, telling the caller to apply the language.
 */
#include "lang/language_switch.h"

#include <algorithm>

#include "platform/name_case.h"

namespace zelvar {

LanguageSwitch::LanguageSwitch(std::vector<std::wstring> names, std::wstring current)
    : names_(std::move(names)), current_(std::move(current)), confirmed_(current_) {}

std::optional<std::size_t> LanguageSwitch::CurrentEntry() const {
  const auto found =
      std::ranges::find_if(names_, [&](const std::wstring& name) { return EqualIgnoringCase(name, current_); });
  if (found == names_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names_.begin());
}

bool LanguageSwitch::Choose(std::size_t entry) {
  // An out-of-range entry changes nothing. The equality test here is exact, so choosing "Deutsch"
  // while "deutsch" is current returns true.
  if (entry >= names_.size() || names_[entry] == current_) return false;
  current_ = names_[entry];
  return true;
}

void LanguageSwitch::Confirm() { confirmed_ = current_; }

bool LanguageSwitch::Cancel() {
  // Choosing A and then going back to the confirmed language before Cancel leaves nothing to
  // restore, so the result is false.
  if (current_ == confirmed_) return false;
  current_ = confirmed_;
  return true;
}

}  // namespace zelvar
