#pragma once
// The language in use and the way back. A choice in the language box takes effect at
// once; the options' Ok keeps it, their Cancel returns to the language in use at the
// last Ok (or at start-up), however many choices came between.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zelvar {

class LanguageSwitch {
 public:
  // `names` the box's entries, `current` the language in use (ResolveLanguage's answer).
  LanguageSwitch(std::vector<std::wstring> names, std::wstring current);

  const std::vector<std::wstring>& Names() const noexcept { return names_; }
  // What the settings store under "Language" at the next Ok.
  const std::wstring& Current() const noexcept { return current_; }
  // The box's entry to select; none when no entry names the language in use.
  std::optional<std::size_t> CurrentEntry() const;

  // A choice in the box (which takes no typed text). True when the language in use
  // changed and is to be applied.
  bool Choose(std::size_t entry);
  // Ok: what is in use now is what a later Cancel returns to.
  void Confirm();
  // Cancel: true when the language in use went back and is to be applied.
  bool Cancel();

 private:
  std::vector<std::wstring> names_;
  std::wstring current_;
  std::wstring confirmed_;
};

}  // namespace zelvar
