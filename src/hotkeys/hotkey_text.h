#pragma once
// Hotkey values as text: the modifier names in the order Ctrl, Shift, Alt, Win, each
// followed by "+", then the key name ("Ctrl+Alt+End"). Key names are those of the
// keyboard layout at the time of the call, so the text reads in the user's language;
// the reader also takes the English modifier words (and Wine's "Control" for Ctrl).
#include <string>
#include <string_view>

#include "hotkeys/hotkey_value.h"
#include "hotkeys/key_name_source.h"

namespace zelvar {

struct ModifierNames {
  std::wstring ctrl;
  std::wstring shift;
  std::wstring alt;
  std::wstring win;
};

class HotkeyText {
 public:
  // Takes the modifier names from the layout once: created at start-up and kept, so a
  // later change of layout renames keys but not modifiers. keys must outlive this.
  explicit HotkeyText(const KeyNameSource& keys);

  const ModifierNames& Modifiers() const { return modifiers_; }

  // The key part is empty for a key the layout cannot name; 0 gives the empty text.
  std::wstring FormatHotkey(HotkeyValue value) const;

  // 0 for anything that names no valid combination: an unknown modifier word or key
  // name, a modifier alone, an empty text.
  HotkeyValue ParseHotkey(std::wstring_view text) const;

 private:
  HotkeyValue ModifierBitOf(std::wstring_view word) const;
  bool IsModifierName(std::wstring_view part) const;
  std::uint16_t KeyOf(std::wstring_view part) const;
  std::uint16_t KeyNamed(std::wstring_view name) const;

  const KeyNameSource& keys_;
  ModifierNames modifiers_;
};

}  // namespace zelvar
